#pragma once
#include <QImage>

namespace player {

// The program's own bitmaps by resource number (101 to 104: the fast rewind and fast forward
// buttons, up and pressed, 24 x 25 pixels); a null picture for a number the program lacks.
QImage programBitmap(int number);

}  // namespace player
