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
    // VB codes: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt. x is less the
    // grab offset after a thumb grab or a track click.
    void mouseUp(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseDown(int button, int shift, float x, float y);

protected:
    void pictureAssigned() override;
    void prevUpPicAssigned() override;
    void raiseMouseDown(int button, int shift, double x, double y) override;
    void raiseMouseMove(int button, int shift, double x, double y) override;
    void raiseMouseUp(int button, int shift, double x, double y) override;
};

}  // namespace skins
