#pragma once
#include <QImage>

#include "movies/flip/flipalbum.h"

// The flip album's drawing: spreads and the frames of a page turn, each drawn into a QImage of
// the window's inner size (Format_RGB32) with the nearest-pixel stretch the Windows program's
// colour-on-colour mode gave.
namespace movies {

// The back colours of the two spread pictures; a missing page leaves its half in them.
inline constexpr QRgb FirstSpreadBack = qRgb(0, 255, 0);
inline constexpr QRgb SecondSpreadBack = qRgb(255, 0, 0);

// `JoinTwoPicture`: a spread picture W wide and W x 1200 / 900 high in the back colour, the
// left page stretched into its left half and the right page into its right half. A null page
// leaves its half in the back colour.
QImage joinTwoPictures(int spreadWidth, const QImage& left, const QImage& right, QRgb back);

// Showing a spread: the target cleared to black and the whole spread stretched into
// (L, T, W, H).
void drawSpread(QImage& target, const FlipGeometry& geometry, const QImage& spread);

// `Blting`: one frame of a turn with the fold at `fold.x`: the left half of the first picture
// and the right half of the second as the two resting pages, and the turning page over them
// (the first picture's right half when reversed, else the second's left half), lifted by up to
// M - H as the fold nears the middle.
void drawFlipFrame(QImage& target, const FlipGeometry& geometry, const QImage& first, const QImage& second,
                   const FoldPosition& fold);

// `FlipSBlt`'s arguments: the turning page's columns go to outX + i for i from 0 to outWidth
// (negative: leftwards), from source columns of `in`.
struct FlipColumns {
    int outX = 0;
    int outY = 0;
    int outWidth = 0;
    int outStartHeight = 0;
    int outEndHeight = 0;
    int outYOff = 0;
    int inWidth = 0;
    int inHeight = 0;
    bool reverse = false;
};
// `FlipSBlt`: the turning page, column by column: column i at t = i / outWidth takes source
// column t x inWidth ((2 - t) x inWidth reversed), is raised by outYOff x t and bowed upwards
// by outEndHeight / 20 x sin(t x pi), and is stretched to outStartHeight plus t of the
// difference to outEndHeight. Source columns outside `in` draw nothing.
void flipSBlt(QImage& target, const FlipColumns& columns, const QImage& in);

}  // namespace movies
