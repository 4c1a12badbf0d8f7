#pragma once
#include <QImage>

namespace player {

// The page's drawing as the object actions, the pointer and the answers ask for it: an object's
// pressed look, the page's objects drawn into the back buffer and the back buffer shown.
class PageRepaint {
public:
    virtual ~PageRepaint() = default;
    // `FormMain.MouseDown`: the object's pressed look on the page surface.
    virtual void showPressedLook(int index) = 0;
    // `FormMain.PrintObjects2PictureBox` (the objects into the back buffer), the back buffer shown
    // on the surface, and a repaint that is both.
    virtual void printObjects2PictureBox() = 0;
    virtual void showBackBuffer() = 0;
    virtual void repaintPage() = 0;
    // `PictureTemp`: the back buffer.
    virtual QImage& pictureTemp() = 0;
};

}  // namespace player
