#pragma once
#include "skins/scrollbars/picturescrollbar.h"

namespace skins {

// The horizontal picture scroll bar. It takes the size of its background picture, centres the
// thumb across the bar, steps one position per arrow press and passes its mouse events on.
class NewHScrollBar : public PictureScrollBar {
    Q_OBJECT
public:
    explicit NewHScrollBar(QWidget* parent = nullptr);

    void init() override;

signals:
    // x is less the grab offset after a thumb grab or a track click. `buttons`: those held.
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);

protected:
    void pictureAssigned() override;
    void prevUpPicAssigned() override;
    void raiseMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void raiseMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x,
                        double y) override;
    void raiseMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) override;
};

}  // namespace skins
