// Effects that copy whole columns, rows or half-picture stripes: 1 to 8, 27 and 28.
#include "skins/transitions/planbuilder.h"

namespace skins::transition_detail {
namespace {

void copyColumn(PlanBuilder& plan, const TransitionGrid& g, int x) {
    plan.copy(x, 0, g.stripeWidth, g.height);
}

void copyRow(PlanBuilder& plan, const TransitionGrid& g, int y) {
    plan.copy(0, y, g.width, g.stripeHeight);
}

// Column i from the left edge and column i from the right edge.
void copyColumnPair(PlanBuilder& plan, const TransitionGrid& g, int i) {
    copyColumn(plan, g, i * g.stripeWidth);
    copyColumn(plan, g, g.width - (i + 1) * g.stripeWidth);
}

void copyRowPair(PlanBuilder& plan, const TransitionGrid& g, int j) {
    copyRow(plan, g, j * g.stripeHeight);
    copyRow(plan, g, g.height - (j + 1) * g.stripeHeight);
}

}  // namespace

void planStripes(PlanBuilder& plan, const TransitionGrid& g, int effect) {
    const int sw = g.stripeWidth;
    const int sh = g.stripeHeight;
    const int lastColumnPair = (g.columns - 1) / 2;
    const int lastRowPair = (g.rows - 1) / 2;
    switch (effect) {
        case 1:  // left to right
            for (int i = 0; i < g.columns; ++i) {
                copyColumn(plan, g, i * sw);
                plan.pause();
            }
            plan.copy(g.columns * sw, 0, g.remainderWidth, g.height);
            break;
        case 2:  // right to left
            for (int i = 0; i < g.columns; ++i) {
                copyColumn(plan, g, g.width - (i + 1) * sw);
                plan.pause();
            }
            plan.copy(0, 0, g.remainderWidth, g.height);
            break;
        case 3:  // top to bottom
            for (int j = 0; j < g.rows; ++j) {
                copyRow(plan, g, j * sh);
                plan.pause();
            }
            plan.copy(0, g.rows * sh, g.width, g.remainderHeight);
            break;
        case 4:  // bottom to top
            for (int j = 0; j < g.rows; ++j) {
                copyRow(plan, g, g.height - (j + 1) * sh);
                plan.pause();
            }
            plan.copy(0, 0, g.width, g.remainderHeight);
            break;
        case 5:  // columns from both edges toward the middle
            for (int i = 0; i <= lastColumnPair; ++i) {
                copyColumnPair(plan, g, i);
                plan.pause();
            }
            plan.copy((lastColumnPair + 1) * sw, 0, g.remainderWidth, g.height);
            break;
        case 6:  // columns from the middle toward both edges
            plan.copy((g.columns / 2) * sw, 0, g.remainderWidth, g.height);
            for (int i = lastColumnPair; i >= 0; --i) {
                copyColumnPair(plan, g, i);
                plan.pause();
            }
            break;
        case 7:  // rows from both edges toward the middle
            for (int j = 0; j <= lastRowPair; ++j) {
                copyRowPair(plan, g, j);
                plan.pause();
            }
            plan.copy(0, (g.rows / 2) * sh, g.width, g.remainderHeight);
            break;
        case 8:  // rows from the middle toward both edges
            plan.copy(0, (g.rows / 2) * sh, g.width, g.remainderHeight);
            for (int j = lastRowPair; j >= 0; --j) {
                copyRowPair(plan, g, j);
                plan.pause();
            }
            break;
        case 27: {  // left half downward, right half upward
            const int half = g.width / 2;
            for (int j = 0; j < g.rows; ++j) {
                plan.copy(0, j * sh, half, sh);
                plan.copy(half, g.height - (j + 1) * sh, g.width - half, sh);
                plan.pause();
            }
            plan.copy(0, g.rows * sh, half, g.remainderHeight);
            plan.copy(half, 0, g.width - half, g.remainderHeight);
            break;
        }
        default: {  // 28: upper half rightward, lower half leftward
            const int upper = roundHalfEven(g.height / 2.0);
            const int lowerTop = g.height / 2;
            const int lower = g.height - lowerTop;
            for (int i = 0; i < g.columns; ++i) {
                plan.copy(i * sw, 0, sw, upper);
                plan.copy(g.width - (i + 1) * sw, lowerTop, sw, lower);
                plan.pause();
            }
            plan.copy(g.columns * sw, 0, g.remainderWidth, upper);
            plan.copy(0, lowerTop, g.remainderWidth, lower);
            break;
        }
    }
}

}  // namespace skins::transition_detail
