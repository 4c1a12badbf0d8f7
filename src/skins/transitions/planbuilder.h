#pragma once
#include "skins/transitions/transitiongrid.h"
#include "skins/transitions/transitionplan.h"

// Shared by the files that write the effects out as plans.
namespace skins::transition_detail {

// Collects copies into steps. Copies are cut to the picture, so that an effect may walk a
// stripe that runs past the picture's edge.
class PlanBuilder {
public:
    explicit PlanBuilder(QSize pictureSize) : bounds_(QPoint(0, 0), pictureSize) {}

    // A copy of the new picture's rectangle to the same place; empty rectangles are dropped.
    void copy(int x, int y, int width, int height);
    void copy(const QRect& target, const QPoint& source, TransitionCopy::From from);
    // Ends the step with the effect's pause.
    void pause();
    // Ends the step without a pause; a step without copies is dropped unless `evenIfEmpty`.
    void endStep(bool evenIfEmpty = false);
    TransitionPlan take();

private:
    QRect bounds_;
    TransitionPlan plan_;
    TransitionStep current_;
};

// The effect families; `effect` is already normalized.
void planStripes(PlanBuilder& plan, const TransitionGrid& grid, int effect);   // 1-8, 27, 28
void planBands(PlanBuilder& plan, const TransitionGrid& grid, int effect);     // 9-12
void planRings(PlanBuilder& plan, const TransitionGrid& grid, int effect);     // 13, 14
void planHalves(PlanBuilder& plan, const TransitionGrid& grid, int effect);    // 17-22
void planBlinds(PlanBuilder& plan, const TransitionGrid& grid, int effect);    // 23, 24
void planOpeningCells(PlanBuilder& plan, const TransitionGrid& grid);          // 25
void planDissolve(PlanBuilder& plan, QSize size, const RandomSource& random);  // 26

}  // namespace skins::transition_detail
