#pragma once
#include <QImage>
#include <QString>

namespace player {

// The program's own bitmaps by resource number (101 to 104: the fast rewind and fast forward
// buttons, up and pressed, 24 x 25 pixels); a null picture for a number the program lacks.
QImage programBitmap(int number);

// The program's own icons by file name: "Attach.gif" and "AttachOk.gif", the bookmark mark of
// a page without and with a bookmark (20 x 20 pixels). A null picture for a name it lacks.
QImage programIcon(const QString& name);

}  // namespace player
