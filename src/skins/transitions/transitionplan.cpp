#include "skins/transitions/transitionplan.h"

#include "skins/transitions/planbuilder.h"

namespace skins {
namespace transition_detail {

void PlanBuilder::copy(int x, int y, int width, int height) {
    const QRect target(x, y, width, height);
    copy(target, target.topLeft(), TransitionCopy::From::NewPicture);
}

void PlanBuilder::copy(const QRect& target, const QPoint& source, TransitionCopy::From from) {
    if (target.width() <= 0 || target.height() <= 0)
        return;  // QRect would turn a negative size around
    // Cut both ends of the copy to the picture: the source lies in a picture of the same size.
    QRect kept = target.intersected(bounds_);
    kept = kept.intersected(bounds_.translated(target.topLeft() - source));
    if (kept.isEmpty())
        return;
    current_.copies.push_back(TransitionCopy{kept, source + (kept.topLeft() - target.topLeft()), from});
}

void PlanBuilder::pause() {
    current_.pauseAfter = true;
    plan_.push_back(std::move(current_));
    current_ = TransitionStep{};
}

void PlanBuilder::endStep(bool evenIfEmpty) {
    if (current_.copies.empty() && !evenIfEmpty)
        return;
    plan_.push_back(std::move(current_));
    current_ = TransitionStep{};
}

TransitionPlan PlanBuilder::take() {
    endStep();
    return std::move(plan_);
}

}  // namespace transition_detail

int normalizedTransitionEffect(int effect) {
    if (effect == 15)
        return 1;
    if (effect == 16)
        return 2;
    if (effect < 1 || effect > 28)
        return 28;
    return effect;
}

TransitionPlan planTransition(QSize size, int effect, const RandomSource& random) {
    using namespace transition_detail;
    PlanBuilder plan(size);
    if (size.width() <= 0 || size.height() <= 0)
        return plan.take();
    effect = normalizedTransitionEffect(effect);
    if (effect == 26) {
        planDissolve(plan, size, random);
        return plan.take();
    }
    const TransitionGrid grid = makeTransitionGrid(size);
    if (!grid.hasStripes()) {
        // Too small to divide into stripes: shown in one piece.
        plan.copy(0, 0, size.width(), size.height());
        return plan.take();
    }
    if (effect <= 8 || effect >= 27)
        planStripes(plan, grid, effect);
    else if (effect <= 12)
        planBands(plan, grid, effect);
    else if (effect <= 14)
        planRings(plan, grid, effect);
    else if (effect <= 22)
        planHalves(plan, grid, effect);
    else if (effect <= 24)
        planBlinds(plan, grid, effect);
    else
        planOpeningCells(plan, grid);
    if (!grid.isFifteenByFifteen()) {
        // The pieces that a grid of 16 columns or rows leaves out come last.
        plan.endStep();
        plan.copy(0, 0, size.width(), size.height());
    }
    return plan.take();
}

}  // namespace skins
