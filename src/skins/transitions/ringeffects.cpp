// Effects 13 and 14: frames one stripe thick, from the centre out or from the edge in.
#include "skins/transitions/planbuilder.h"

namespace skins::transition_detail {
namespace {

// Copies a frame as four strips that overlap at the corners. Edges are measured inward from both
// sides: with width 100, stripe width 10 and ring 2, left is 20 and right is 80, so the right-hand
// strip covers columns 70 to 79.
void copyRing(PlanBuilder& plan, const TransitionGrid& g, int ring) {
    const int left = ring * g.stripeWidth;
    const int top = ring * g.stripeHeight;
    const int right = g.width - left;  // exclusive
    const int bottom = g.height - top;
    plan.copy(left, top, right - left, g.stripeHeight);
    plan.copy(left, bottom - g.stripeHeight, right - left, g.stripeHeight);
    plan.copy(left, top, g.stripeWidth, bottom - top);
    plan.copy(right - g.stripeWidth, top, g.stripeWidth, bottom - top);
}

}  // namespace

void planRings(PlanBuilder& plan, const TransitionGrid& g, int effect) {
    // The row count alone sets the number of rings for both axes: 5 rows give 2, hence rings 0, 1
    // and 2.
    const int innermost = (g.rows - 1) / 2;
    const auto copyCentre = [&] {
        plan.copy(innermost * g.stripeWidth, innermost * g.stripeHeight, g.remainderWidth, g.remainderHeight);
    };
    if (effect == 13) {
        // No pause follows, so this copy shares a step with the innermost ring.
        copyCentre();
        for (int ring = innermost; ring >= 0; --ring) {
            copyRing(plan, g, ring);
            plan.pause();
        }
    } else {
        for (int ring = 0; ring <= innermost; ++ring) {
            copyRing(plan, g, ring);
            plan.pause();
        }
        copyCentre();
    }
}

}  // namespace skins::transition_detail
