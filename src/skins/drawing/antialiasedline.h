#pragma once
#include <QImage>

// Anti-aliased lines for graphs and page-object lines, drawn pixel by pixel with Wu's method.
namespace skins {

// Mixes the colour into the pixel: alpha 255 sets it, alpha 0 leaves it, anything between
// sets each channel to (old x (255 - alpha) + new x alpha) \ 256. Points off the surface are
// not drawn.
void blendPixel(QImage& surface, int x, int y, int red, int green, int blue, int alpha);

// Draws an anti-aliased line from (x1, y1) to (x2, y2), both ends included. `colour` holds red
// in its low byte, green in the second and blue in the third.
void drawAntiAliasedLine(QImage& surface, int x1, int y1, int x2, int y2, quint32 colour);

}  // namespace skins
