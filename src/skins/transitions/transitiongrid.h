#pragma once
#include <QSize>

// The grid of stripes that every transition effect but the dissolve walks over.
namespace skins {

struct TransitionGrid {
    int width = 0;
    int height = 0;
    int stripeWidth = 0;      // sw: the picture's width \ 15
    int stripeHeight = 0;     // sh
    int remainderWidth = 0;   // rw: the width of the column right of the grid
    int remainderHeight = 0;  // rh: the height of the row below the grid
    int columns = 0;          // nc: 15, or 16 when the remainder is at least a stripe wide
    int rows = 0;             // nr

    // A picture narrower or lower than 15 pixels has no stripes to walk.
    bool hasStripes() const { return stripeWidth > 0 && stripeHeight > 0; }
    // Pictures below 225 pixels a side can get 16 columns or rows; the effects are drawn for
    // 15 of each and then leave pieces of the picture out.
    bool isFifteenByFifteen() const { return columns == 15 && rows == 15; }
};

TransitionGrid makeTransitionGrid(QSize pictureSize);

// The blocks of 7 x 6 pixels of the random dissolve, numbered row by row.
struct DissolveGrid {
    int blocks = 0;   // n + 1, n = (W / 7 + 1) x (H / 6 + 1) rounded
    int columns = 0;  // blocks in a row
};

DissolveGrid makeDissolveGrid(QSize pictureSize);

// x rounded to the nearest whole number, a half to the even neighbour.
int roundHalfEven(double x);

}  // namespace skins
