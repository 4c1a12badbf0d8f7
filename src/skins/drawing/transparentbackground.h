#pragma once
#include <QImage>

class QWidget;

// Skin pictures behind list boxes, labels and read-only text boxes, so that their text seems
// to stand on the window's picture.
namespace skins {

// Paints `picture`, tiled from the control's top-left corner, behind the control's text in
// place of its own background; items and text keep no background of their own. A scrolling
// control (a list box, a text box) repaints its whole view whenever it scrolls, so the picture
// stays in place instead of moving with the text. An empty picture gives the control back the
// background it had.
void setTransparentBackground(QWidget* control, const QImage& picture);

}  // namespace skins
