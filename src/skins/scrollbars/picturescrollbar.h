#pragma once
#include <QImage>
#include <QWidget>

#include "skins/controls/controltimer.h"
#include "skins/scrollbars/scrollbarlogic.h"

namespace skins {

// A scroll bar drawn from skin pictures: a background, a thumb and two arrow buttons with an
// up and a down picture each. The learner presses an arrow (a step, then auto-repeat while
// held), drags the thumb or clicks the track; the host reads value() on change().
//
// The bar draws onto its own surface image, as the original drew onto its window, so moving
// the thumb repaints only the strip it uncovers. The full repaint (background, thumb,
// released arrows) runs when the bar is shown, resized or refreshed.
class PictureScrollBar : public QWidget, private ScrollBarSurface {
    Q_OBJECT
public:
    // Raster operations of paintPicture, as the window system numbers them.
    static constexpr quint32 SrcCopy = 0x00CC0020;
    static constexpr quint32 SrcAnd = 0x008800C6;
    static constexpr quint32 SrcPaint = 0x00EE0086;
    static constexpr quint32 SrcInvert = 0x00660046;

    ~PictureScrollBar() override;

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    const QImage& nextDownPic() const { return nextDownPic_; }
    void setNextDownPic(const QImage& picture);
    const QImage& nextUpPic() const { return nextUpPic_; }
    void setNextUpPic(const QImage& picture);
    const QImage& prevDownPic() const { return prevDownPic_; }
    void setPrevDownPic(const QImage& picture);
    const QImage& prevUpPic() const { return prevUpPic_; }
    void setPrevUpPic(const QImage& picture);
    const QImage& thumbPic() const { return thumbPic_; }
    void setThumbPic(const QImage& picture);
    // Stored only; never drawn (releasing a window's pictures clears it).
    const QImage& thumbTransPic() const { return thumbTransPic_; }
    void setThumbTransPic(const QImage& picture);

    qint32 min() const { return logic_.min(); }
    void setMin(qint32 min);
    qint32 max() const { return logic_.max(); }
    void setMax(qint32 max);
    qint32 value() const { return logic_.value(); }
    void setValue(qint32 value);
    int smallChange() const { return logic_.smallChange(); }
    void setSmallChange(int steps);
    bool navigationButtonFlag() const { return logic_.navigationButtonFlag(); }
    void setNavigationButtonFlag(bool on);

    // Call after the pictures and the range are assigned.
    virtual void init();
    double setPosition(qint64 position);
    void setThumb(double oldThumbPosition, double newThumbPosition);
    // Draws a picture (or a part of it, stretched to width2 × height2) onto the surface;
    // a null picture draws nothing. Negative sizes take the picture's own.
    void paintPicture(const QImage& picture, int x1, int y1, int width1 = -1, int height1 = -1, int x2 = 0,
                      int y2 = 0, int width2 = -1, int height2 = -1, quint32 opcode = SrcCopy);
    void refresh();

    // The bar's state (positions, mouse state, repeat timer) for hosts and tests.
    const ScrollBarLogic& logic() const { return logic_; }
    bool repeatTimerActive() const { return repeatTimer_.isTicking(); }

signals:
    void paint();
    void change();

protected:
    PictureScrollBar(ScrollBarOrientation orientation, QWidget* parent);

    ScrollBarLogic& mutableLogic() { return logic_; }
    // The mouse events the horizontal bar passes to its host (the buttons and modifiers that
    // controlButton and controlModifiers keep).
    virtual void raiseMouseDown(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*modifiers*/, double /*x*/,
                                double /*y*/) {}
    virtual void raiseMouseMove(Qt::MouseButtons /*buttons*/, Qt::KeyboardModifiers /*modifiers*/,
                                double /*x*/, double /*y*/) {}
    virtual void raiseMouseUp(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*modifiers*/, double /*x*/,
                              double /*y*/) {}
    // What each bar adds to an assignment of Picture or PrevUpPic, and to a resize.
    virtual void pictureAssigned() {}
    virtual void prevUpPicAssigned() {}
    virtual void barResized() {}
    // Runs one press along the bar and raises what the bar raises for it.
    void pressAt(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double c, double across);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // ScrollBarSurface
    int barLength() const override;
    int thumbLength() const override;
    void restoreStrip(int from, int length) override;
    void drawThumb(int along) override;
    void drawPrevArrow(bool down) override;
    void drawNextArrow(bool down) override;
    void raiseChange() override;

    void drawAt(const QImage& picture, int along, int across);
    void repaintAll();
    void syncRepeatTimer();
    void onRepeatTimer();
    double along(const QPointF& point) const;
    double across(const QPointF& point) const;

    ScrollBarLogic logic_;
    QImage surface_;
    bool fullPaintPending_ = true;
    // Set while paintEvent redraws the surface, which must not ask for another paint.
    bool inFullPaint_ = false;
    // Timer1: the arrows' auto-repeat.
    ControlTimer repeatTimer_;

    QImage picture_;
    QImage nextDownPic_, nextUpPic_, prevDownPic_, prevUpPic_;
    QImage thumbPic_, thumbTransPic_;
};

}  // namespace skins
