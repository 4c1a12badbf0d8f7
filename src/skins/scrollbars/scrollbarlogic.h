#pragma once
#include <QtGlobal>
#include <optional>

namespace skins {

enum class ScrollBarOrientation { Horizontal, Vertical };

// What the bar's logic needs of the surface it draws on. Coordinates run along the bar, in
// pixels: x for the horizontal bar, y for the vertical one.
class ScrollBarSurface {
public:
    virtual ~ScrollBarSurface() = default;
    // L: the bar's length.
    virtual int barLength() const = 0;
    // T: the thumb picture's length along the bar; 0 without a thumb picture.
    virtual int thumbLength() const = 0;
    // Copies the strip [from, from + length) of the background picture back onto the bar.
    virtual void restoreStrip(int from, int length) = 0;
    virtual void drawThumb(int along) = 0;
    virtual void drawPrevArrow(bool down) = 0;
    virtual void drawNextArrow(bool down) = 0;
    virtual void raiseChange() = 0;
};

// Positions, value/pixel mapping, stepping and dragging of the picture scroll bars, shared by
// NewHScrollBar and NewVScrollBar. Positions are 1-based indexes into Min … Max.
class ScrollBarLogic {
public:
    // MouseState: what the last left press hit.
    static constexpr int NextArrowPressed = 1000;
    static constexpr int PrevArrowPressed = 1002;
    static constexpr int ThumbGrabbed = 1004;
    static constexpr int TrackClicked = 1006;
    static constexpr int PressElsewhere = 1007;

    static constexpr int InitialRepeatDelayMs = 1000;
    static constexpr int RepeatDelayMs = 500;
    static constexpr int RepeatIntervalMs = 1;

    ScrollBarLogic(ScrollBarOrientation orientation, ScrollBarSurface& surface);

    ScrollBarOrientation orientation() const { return orientation_; }
    bool isHorizontal() const { return orientation_ == ScrollBarOrientation::Horizontal; }

    // Places the thumb at its start, counts the positions, arms the repeat delay and moves to
    // Min. The horizontal bar's ThumbOffset must be set before.
    void init();

    qint32 min() const { return min_; }
    qint32 max() const { return max_; }
    void setMin(qint32 min);
    void setMax(qint32 max);
    // The current value, from the position index.
    qint32 value() const { return qint32(positionIndex_ + min_ - 1); }
    void setValue(qint32 value);

    // Moves to a 1-based position and returns the new thumb pixel; 0 and no move with a
    // single position.
    double setPosition(qint64 position);
    // Restores the background the thumb uncovers and draws it at its new place.
    void setThumb(double oldPosition, double newPosition);
    // The 0-based position that a thumb pixel stands for.
    qint64 positionFromThumb(double pixel) const;

    // The thumb pixel the repaint draws at (raised to the arrow's end); empty when the
    // repaint draws nothing.
    std::optional<int> thumbForPaint();

    // Mouse handling; c is the pointer along the bar. press returns c as the host sees it
    // (less the grab offset after a track click), move the same after the grab offset.
    double press(Qt::MouseButton button, double c);
    double move(double c);
    void release();
    // True when the double click must run the press once more at pressPoint().
    bool doubleClick();
    void repeatTick();

    bool repeatEnabled() const { return repeatEnabled_; }
    int repeatInterval() const { return repeatInterval_; }

    // Plain fields, set without side effects.
    bool navigationButtonFlag() const { return navigationButtonFlag_; }
    void setNavigationButtonFlag(bool on) { navigationButtonFlag_ = on; }
    int smallChange() const { return smallChange_; }
    void setSmallChange(int steps) { smallChange_ = steps; }
    int arrowLength() const { return arrowLength_; }
    void setArrowLength(int length) { arrowLength_ = length; }
    int thumbOffset() const { return thumbOffset_; }
    void setThumbOffset(int offset) { thumbOffset_ = offset; }

    bool buttonHeld() const { return buttonHeld_; }
    int mouseState() const { return mouseState_; }
    int thumbPosition() const { return thumbPosition_; }
    int grabOffset() const { return grabOffset_; }
    qint64 positionCount() const { return positionCount_; }
    qint64 positionIndex() const { return positionIndex_; }
    int pressPoint() const { return pressPoint_; }

    // A: the arrow length when the arrows are present.
    int arrows() const { return navigationButtonFlag_ ? arrowLength_ : 0; }
    // R: the pixels the thumb's leading edge can travel.
    int trackRange() const;

private:
    void countPositions() { positionCount_ = qint64(max_) - min_ + 1; }
    // The arrow step: one position, and SmallChange more on the vertical bar.
    int stepSize() const { return isHorizontal() ? 1 : 1 + smallChange_; }
    bool stepBack();
    bool stepForward();
    // Moves the thumb to a dragged pixel, pinned between the arrows, and follows with the
    // position.
    void dragThumbTo(double c);

    ScrollBarOrientation orientation_;
    ScrollBarSurface& surface_;

    bool navigationButtonFlag_ = true;
    int smallChange_ = 0;
    qint32 min_ = 0;
    qint32 max_ = 0;
    int arrowLength_ = 0;
    bool buttonHeld_ = false;
    int mouseState_ = 0;
    int thumbPosition_ = 0;
    int grabOffset_ = 0;
    qint64 positionCount_ = 0;
    qint64 positionIndex_ = 0;
    int pressPoint_ = 0;
    int thumbOffset_ = 0;
    bool repeatEnabled_ = false;
    int repeatInterval_ = InitialRepeatDelayMs;
};

}  // namespace skins
