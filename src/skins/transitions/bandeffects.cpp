// Effects that slide a growing band of the new picture in from the top or bottom: 9 to 12;
// 11 and 12 push the old picture out ahead of it.
#include "skins/transitions/planbuilder.h"

namespace skins::transition_detail {

void planBands(PlanBuilder& plan, const TransitionGrid& g, int effect) {
    using From = TransitionCopy::From;
    const int sh = g.stripeHeight;
    const bool upward = effect == 9 || effect == 11;
    const bool pushes = effect == 11 || effect == 12;
    for (int j = 0; j < g.rows; ++j) {
        const int filled = j * sh;  // height already showing the new picture
        const int band = filled + sh;
        if (pushes) {
            // Only what lies outside the part already filled moves on by one stripe.
            const int rest = g.height - filled - sh;
            if (upward)
                plan.copy(QRect(0, 0, g.width, rest), QPoint(0, sh), From::Destination);
            else
                plan.copy(QRect(0, band, g.width, rest), QPoint(0, filled), From::Destination);
        }
        if (upward)  // the top of the new picture, rising from the bottom edge
            plan.copy(QRect(0, g.height - band, g.width, band), QPoint(0, 0), From::NewPicture);
        else  // the bottom of the new picture, coming down from the top edge
            plan.copy(QRect(0, 0, g.width, band), QPoint(0, g.height - band), From::NewPicture);
        plan.pause();
    }
    if (!pushes || g.remainderHeight > 0)
        plan.copy(0, 0, g.width, g.height);
}

}  // namespace skins::transition_detail
