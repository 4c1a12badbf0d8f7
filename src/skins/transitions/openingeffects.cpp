// Effects that open every stripe or cell at once: the blinds (23, 24), the cells opening from
// their centres (25) and the random dissolve (26).
#include <vector>

#include "skins/transitions/planbuilder.h"

namespace skins::transition_detail {
namespace {

struct Span {
    int start;
    int length;
};

// The grid's stripes along one side, the remainder last.
std::vector<Span> spans(int count, int stripe, int remainder) {
    std::vector<Span> result;
    for (int i = 0; i < count; ++i)
        result.push_back(Span{i * stripe, stripe});
    result.push_back(Span{count * stripe, remainder});
    return result;
}

int tenthsOf(int length, int tenths) {
    return roundHalfEven(length * tenths / 10.0);
}

}  // namespace

void planBlinds(PlanBuilder& plan, const TransitionGrid& g, int effect) {
    if (effect == 23) {  // every row opens downward
        const std::vector<Span> rows = spans(g.rows, g.stripeHeight, g.remainderHeight);
        for (int k = 1; k <= 10; ++k) {
            for (const Span& row : rows)
                plan.copy(0, row.start, g.width, tenthsOf(row.length, k));
            plan.pause();
        }
        return;
    }
    // 24: every column opens rightward; the remainder column follows each pause.
    for (int k = 1; k <= 10; ++k) {
        for (int i = 0; i < g.columns; ++i)
            plan.copy(i * g.stripeWidth, 0, tenthsOf(g.stripeWidth, k), g.height);
        plan.pause();
        plan.copy(g.columns * g.stripeWidth, 0, tenthsOf(g.remainderWidth, k), g.height);
    }
}

void planOpeningCells(PlanBuilder& plan, const TransitionGrid& g) {
    const std::vector<Span> columns = spans(g.columns, g.stripeWidth, g.remainderWidth);
    const std::vector<Span> rows = spans(g.rows, g.stripeHeight, g.remainderHeight);
    for (int n = 10; n >= 0; --n) {
        for (const Span& row : rows) {
            for (const Span& column : columns) {
                const int insetX = roundHalfEven(column.length / 2.0 * n / 10.0);
                const int insetY = roundHalfEven(row.length / 2.0 * n / 10.0);
                plan.copy(column.start + insetX, row.start + insetY, column.length - 2 * insetX,
                          row.length - 2 * insetY);
            }
        }
        plan.endStep(true);  // eleven steps, the first often empty
    }
}

void planDissolve(PlanBuilder& plan, QSize size, const RandomSource& random) {
    constexpr int blockWidth = 7;
    constexpr int blockHeight = 6;
    const DissolveGrid grid = makeDissolveGrid(size);
    const int blocks = grid.blocks;
    const int columns = grid.columns;

    std::vector<bool> copied(blocks, false);
    int remaining = blocks;
    const auto copyBlock = [&](int k) {
        copied[k] = true;
        --remaining;
        plan.copy(blockWidth * (k % columns), blockHeight * (k / columns), blockWidth, blockHeight);
        if (remaining % columns == 0)
            plan.endStep();  // no pause: the steps only let a surface show the dissolve as it goes
    };
    // A source that keeps missing the last blocks must not hold the program: past a generous
    // number of draws the blocks still missing are copied in order.
    long long drawsLeft = 64LL * blocks + 1024;
    while (remaining > 0 && drawsLeft-- > 0) {
        const int k = drawBelow(random, blocks);
        if (!copied[k])
            copyBlock(k);
    }
    for (int k = 0; remaining > 0 && k < blocks; ++k) {
        if (!copied[k])
            copyBlock(k);
    }
}

}  // namespace skins::transition_detail
