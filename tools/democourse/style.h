#pragma once
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// The one flat look of the demo course: a small palette and three type faces that Debian
// ships (fonts-noto-core), shared by the skin pictures and the page pictures.
namespace democourse {

namespace palette {
inline const QColor Ink(0x1F, 0x29, 0x33);       // body text
inline const QColor Navy(0x24, 0x47, 0x6B);      // header bars, primary buttons
inline const QColor NavyDark(0x18, 0x31, 0x4C);  // pressed primary buttons
inline const QColor Sky(0x3D, 0x7C, 0xC9);       // hover, links
inline const QColor Amber(0xF2, 0xA5, 0x3A);     // the accent: hover rims, the logo
inline const QColor Paper(0xFF, 0xFF, 0xFF);     // pages, light buttons
inline const QColor Mist(0xEC, 0xF1, 0xF6);      // panels
inline const QColor MistDark(0xD5, 0xDE, 0xE8);  // pressed light buttons, tracks
inline const QColor Strip(0xE4, 0xEA, 0xF1);     // tool rows, tab strips, footers
inline const QColor Line(0xB9, 0xC5, 0xD2);      // borders
inline const QColor Slate(0x8A, 0x97, 0xA6);     // disabled text
inline const QColor Disabled(0xDD, 0xE2, 0xE8);  // disabled faces
inline const QColor Teal(0x1F, 0x8A, 0x7D);      // Persian text
inline const QColor Berry(0xB0, 0x3A, 0x63);     // a second speaker
inline const QColor Green(0x2E, 0x9E, 0x5B);     // right
inline const QColor Red(0xD2, 0x45, 0x45);       // wrong, exit
}  // namespace palette

// Loads the faces from Debian's font files into the application's font database; false
// (with a warning) when one is missing, in which case the default face stands in.
bool loadFaces();

// A font of the Latin face, the Persian interface face or the Persian book face, sized in
// pixels so that pictures come out the same on every screen.
QFont latinFont(int pixelSize, bool bold = false);
QFont persianFont(int pixelSize, bool bold = false);
QFont naskhFont(int pixelSize, bool bold = false);

// Draws Persian text right to left in the painter's font and pen; Qt::AlignRight means the
// right edge of `box` whatever the direction. Gives the rectangle the text took.
QRectF drawPersian(QPainter& painter, const QRectF& box, int flags, const QString& text);

}  // namespace democourse
