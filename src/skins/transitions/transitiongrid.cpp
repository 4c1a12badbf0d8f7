#include "skins/transitions/transitiongrid.h"

#include <cmath>

namespace skins {
namespace {

// Stripe size, stripe count and remainder along one side.
void divideSide(int length, int& stripe, int& remainder, int& count) {
    stripe = length / 15;
    remainder = length % 15;
    count = 15;
    if (stripe <= 0) {
        // No stripes at all; the caller copies such a picture in one piece.
        stripe = 0;
        return;
    }
    if (remainder >= stripe) {
        count = 16;
        remainder %= stripe;
    }
}

}  // namespace

TransitionGrid makeTransitionGrid(QSize pictureSize) {
    TransitionGrid grid;
    grid.width = qMax(0, pictureSize.width());
    grid.height = qMax(0, pictureSize.height());
    divideSide(grid.width, grid.stripeWidth, grid.remainderWidth, grid.columns);
    divideSide(grid.height, grid.stripeHeight, grid.remainderHeight, grid.rows);
    return grid;
}

DissolveGrid makeDissolveGrid(QSize pictureSize) {
    if (pictureSize.width() <= 0 || pictureSize.height() <= 0)
        return {};
    const double across = pictureSize.width() / 7.0;
    DissolveGrid grid;
    grid.blocks = roundHalfEven((across + 1) * (pictureSize.height() / 6.0 + 1)) + 1;
    // Enough columns to reach the right edge: W / 7 rounded to the nearest could fall short of
    // it by up to three pixels, which would then keep the old picture.
    grid.columns = int(std::ceil(across));
    return grid;
}

int roundHalfEven(double x) {
    return int(std::nearbyint(x));  // the default rounding mode goes to the even neighbour
}

}  // namespace skins
