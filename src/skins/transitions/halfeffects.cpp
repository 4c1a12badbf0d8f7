// Effects that copy half cells: 17 to 22. A cell's upper half is ⌊sh/2⌉ high in 17 and 19 and
// sh \ 2 high in 21; its lower half starts at sh \ 2. Its left half is ⌊sw/2⌉ wide and its right
// half starts at sw \ 2. Where an effect walks the remainder row or column as one more row or
// column of cells, the pieces are cut at the picture's edge.
#include "skins/transitions/planbuilder.h"

namespace skins::transition_detail {
namespace {

struct Halves {
    int upper;      // height of the upper half
    int lowerTop;   // where the lower half starts within the cell
    int lower;      // height of the lower half
    int left;       // width of the left half
    int rightLeft;  // where the right half starts within the cell
    int right;      // width of the right half
};

Halves halvesOf(const TransitionGrid& g, bool roundedUpper) {
    const int sw = g.stripeWidth;
    const int sh = g.stripeHeight;
    return Halves{roundedUpper ? roundHalfEven(sh / 2.0) : sh / 2,
                  sh / 2,
                  sh - sh / 2,
                  roundHalfEven(sw / 2.0),
                  sw / 2,
                  sw - sw / 2};
}

// Upper or lower halves of the cells of the column at x, width w, rows 0 .. lastRow.
void copyColumnHalves(PlanBuilder& plan, const TransitionGrid& g, const Halves& h, int x, int w, bool upper,
                      int lastRow) {
    for (int j = 0; j <= lastRow; ++j) {
        const int y = j * g.stripeHeight;
        if (upper)
            plan.copy(x, y, w, h.upper);
        else
            plan.copy(x, y + h.lowerTop, w, h.lower);
    }
}

// Left or right halves of the cells of the row at y, height rowHeight, columns 0 .. lastColumn.
void copyRowHalves(PlanBuilder& plan, const TransitionGrid& g, const Halves& h, int y, int rowHeight,
                   bool left, int lastColumn) {
    for (int k = 0; k <= lastColumn; ++k) {
        const int x = k * g.stripeWidth;
        if (left)
            plan.copy(x, y, h.left, rowHeight);
        else
            plan.copy(x + h.rightLeft, y, h.right, rowHeight);
    }
}

void planEffect17(PlanBuilder& plan, const TransitionGrid& g) {
    const Halves h = halvesOf(g, true);
    const int lastRow = g.rows - 1;
    for (int i = 0; i < g.columns; ++i) {
        copyColumnHalves(plan, g, h, i * g.stripeWidth, g.stripeWidth, true, lastRow);
        copyColumnHalves(plan, g, h, g.width - (i + 1) * g.stripeWidth, g.stripeWidth, false, lastRow);
        plan.pause();
    }
    copyColumnHalves(plan, g, h, g.columns * g.stripeWidth, g.remainderWidth, true, lastRow);
    copyColumnHalves(plan, g, h, 0, g.remainderWidth, false, lastRow);
    plan.copy(0, g.rows * g.stripeHeight, g.width, g.remainderHeight);
}

void planEffect18(PlanBuilder& plan, const TransitionGrid& g) {
    const Halves h = halvesOf(g, true);
    const int lastColumn = g.columns - 1;
    for (int j = 0; j < g.rows; ++j) {
        copyRowHalves(plan, g, h, j * g.stripeHeight, g.stripeHeight, true, lastColumn);
        copyRowHalves(plan, g, h, g.height - (j + 1) * g.stripeHeight, g.stripeHeight, false, lastColumn);
        plan.pause();
    }
    copyRowHalves(plan, g, h, g.rows * g.stripeHeight, g.remainderHeight, true, lastColumn);
    copyRowHalves(plan, g, h, 0, g.remainderHeight, false, lastColumn);
    plan.copy(g.columns * g.stripeWidth, 0, g.remainderWidth, g.height);
}

void planEffect19(PlanBuilder& plan, const TransitionGrid& g) {
    const Halves h = halvesOf(g, true);
    const int lastRow = g.rows - 1;
    for (int i = 0; i < g.columns; ++i) {
        copyColumnHalves(plan, g, h, i * g.stripeWidth, g.stripeWidth, true, lastRow);
        plan.pause();
    }
    plan.copy(g.columns * g.stripeWidth, 0, g.remainderWidth, g.height);
    plan.copy(0, g.rows * g.stripeHeight, g.width, g.remainderHeight);
    plan.endStep();
    for (int i = g.columns - 1; i >= 0; --i) {
        copyColumnHalves(plan, g, h, i * g.stripeWidth, g.stripeWidth, false, lastRow);
        plan.pause();
    }
}

void planEffect20(PlanBuilder& plan, const TransitionGrid& g) {
    const Halves h = halvesOf(g, true);
    const int lastColumn = g.columns - 1;
    const int remainderRow = g.rows * g.stripeHeight;
    for (int j = 0; j < g.rows; ++j) {
        copyRowHalves(plan, g, h, j * g.stripeHeight, g.stripeHeight, true, lastColumn);
        plan.pause();
    }
    copyRowHalves(plan, g, h, remainderRow, g.remainderHeight, true, lastColumn);
    plan.copy(g.columns * g.stripeWidth, 0, g.remainderWidth, g.height);
    plan.endStep();
    for (int j = g.rows - 1; j >= 0; --j) {
        copyRowHalves(plan, g, h, j * g.stripeHeight, g.stripeHeight, false, lastColumn);
        plan.pause();
    }
    copyRowHalves(plan, g, h, remainderRow, g.remainderHeight, false, lastColumn);
}

// Both sweeps run left to right; the remainder row is walked as one more row of cells.
void planEffect21(PlanBuilder& plan, const TransitionGrid& g) {
    const Halves h = halvesOf(g, false);
    const int lastRow = g.rows;
    const int remainderColumn = g.columns * g.stripeWidth;
    for (int i = 0; i < g.columns; ++i) {
        copyColumnHalves(plan, g, h, i * g.stripeWidth, g.stripeWidth, true, lastRow);
        plan.pause();
    }
    copyColumnHalves(plan, g, h, remainderColumn, g.remainderWidth, true, lastRow);
    plan.pause();
    for (int i = 0; i < g.columns; ++i) {
        copyColumnHalves(plan, g, h, i * g.stripeWidth, g.stripeWidth, false, lastRow);
        plan.pause();
    }
    copyColumnHalves(plan, g, h, remainderColumn, g.remainderWidth, false, lastRow);
}

// Both sweeps run top to bottom; the remainder column is walked as one more column of cells.
void planEffect22(PlanBuilder& plan, const TransitionGrid& g) {
    const Halves h = halvesOf(g, true);
    const int lastColumn = g.columns;
    for (int j = 0; j < g.rows; ++j) {
        copyRowHalves(plan, g, h, j * g.stripeHeight, g.stripeHeight, true, lastColumn);
        plan.pause();
    }
    for (int j = 0; j < g.rows; ++j) {
        copyRowHalves(plan, g, h, j * g.stripeHeight, g.stripeHeight, false, lastColumn);
        plan.pause();
    }
    // The remainder row: its left halves, which neither sweep reaches, and its right halves.
    copyRowHalves(plan, g, h, g.rows * g.stripeHeight, g.remainderHeight, true, lastColumn);
    copyRowHalves(plan, g, h, g.rows * g.stripeHeight, g.remainderHeight, false, lastColumn);
}

}  // namespace

void planHalves(PlanBuilder& plan, const TransitionGrid& g, int effect) {
    switch (effect) {
        case 17: planEffect17(plan, g); break;
        case 18: planEffect18(plan, g); break;
        case 19: planEffect19(plan, g); break;
        case 20: planEffect20(plan, g); break;
        case 21: planEffect21(plan, g); break;
        default: planEffect22(plan, g); break;
    }
}

}  // namespace skins::transition_detail
