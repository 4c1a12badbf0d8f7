/*
 * Keeps a scroll bar's 1-based position and its thumb pixel in step and decides what the surface
 * draws. Values and arrow steps go through setPosition, which turns a position into a pixel; drags
 * and track clicks go through dragThumbTo, which turns a pixel into a position. Both hand setThumb
 * the old thumbPosition_ before storing the new one, because the strip to restore depends on it.
 * mouseState_, set by a left press, tells move, release, doubleClick and repeatTick what to go on
 * with.
 */
#include "skins/scrollbars/scrollbarlogic.h"

#include <cmath>
#include <cstdlib>

namespace skins {

namespace {
// Whole pixels as the original's integer fields took them: halves go to the even neighbour.
int roundPixel(double value) {
    return int(std::lrint(value));
}
}  // namespace

ScrollBarLogic::ScrollBarLogic(ScrollBarOrientation orientation, ScrollBarSurface& surface)
    : orientation_(orientation), surface_(surface) {
}

// With a bar of 200, arrows of 16 and a thumb of 20 this is 200 - 32 - 20 = 148.
int ScrollBarLogic::trackRange() const {
    return surface_.barLength() - 2 * arrows() - surface_.thumbLength();
}

void ScrollBarLogic::init() {
    if (thumbPosition_ == 0)
        thumbPosition_ = arrows();
    surface_.drawThumb(thumbPosition_);
    // With Min = Max the setValue below returns without moving, so it is this index that makes
    // value() read Min.
    positionIndex_ = 1;
    countPositions();
    repeatInterval_ = RepeatDelayMs;
    setValue(min_);
}

void ScrollBarLogic::setMin(qint32 min) {
    // The index stays, so value() shifts with Min: index 3 reads 2 for a Min of 0 and 12 for a Min
    // of 10.
    min_ = min;
    countPositions();
}

void ScrollBarLogic::setMax(qint32 max) {
    max_ = max;
    countPositions();
    // With Min 0 and index 8, a new Max of 4 leaves 5 positions, so the index drops to 5 and
    // value() reads 4.
    if (positionIndex_ > positionCount_)
        positionIndex_ = positionCount_;
    if (isHorizontal())
        setPosition(positionIndex_);
}

void ScrollBarLogic::setValue(qint32 value) {
    // Widened to 64 bits before subtracting, since the distance between two qint32 values can
    // overflow 32 bits.
    setPosition(qint64(value) - min_ + 1);
}

double ScrollBarLogic::setPosition(qint64 position) {
    if (min_ == max_)
        return 0;
    // A reversed range (Max below Min) has no positions; it pins the thumb at the start.
    if (position > positionCount_)
        position = positionCount_;
    if (position < 1)
        position = 1;
    // move() takes the grab offset off every pointer position, so one left from an earlier grab
    // would shift what it returns.
    grabOffset_ = 0;
    // Min differs from Max here, so N - 1 is never 0.
    const double pixelsPerStep = double(trackRange()) / double(positionCount_ - 1);
    // For a track of 148, arrows of 16 and 11 positions, a step is 14.8 pixels and position 3
    // lands on 16 + floor(29.6) = 45.
    const double q = arrows() + std::floor(double(position - 1) * pixelsPerStep);
    setThumb(thumbPosition_, q);
    thumbPosition_ = roundPixel(q);
    // Stored from the argument, not read back from the pixel: pixel 45 above would give 29 / 14.8,
    // floored to 1, which is position 2 instead of 3.
    positionIndex_ = position;
    surface_.raiseChange();
    return q;
}

qint64 ScrollBarLogic::positionFromThumb(double pixel) const {
    const int range = trackRange();
    double o = pixel - arrows();
    if (o > range)
        o = range;
    if (o < 0)
        o = 0;
    // A single position (Min = Max) is always position 0: no division by N - 1 = 0.
    if (range == 0 || positionCount_ <= 1)
        return 0;
    // Answered directly, because the rounded quotient could fall just under N - 1 and floor would
    // then lose the last position.
    if (o == range)
        return positionCount_ - 1;
    return qint64(std::floor(o / (double(range) / double(positionCount_ - 1))));
}

void ScrollBarLogic::setThumb(double oldPosition, double newPosition) {
    const int t = surface_.thumbLength();
    if (t <= 0)
        return;
    if (isHorizontal() && oldPosition < 0)
        return;
    // Only the uncovered strip is restored. A thumb of 20 going from 50 to 45 uncovers 65 to 69;
    // going from 50 to 58 it uncovers 50 to 57; a jump of 20 or more uncovers all of its old
    // place.
    if (newPosition < oldPosition && t > oldPosition - newPosition)
        surface_.restoreStrip(roundPixel(newPosition + t), roundPixel(oldPosition - newPosition));
    else if (oldPosition < newPosition && t > newPosition - oldPosition)
        surface_.restoreStrip(roundPixel(oldPosition), roundPixel(newPosition - oldPosition));
    else if (t <= std::abs(oldPosition - newPosition))
        surface_.restoreStrip(roundPixel(oldPosition), t);

    // Drawn after the restore, because newPosition may lie outside the track. With arrows of 16
    // and a thumb of 20, a drag from 21 to 13 restores 33 to 40, and the thumb pinned at 16 covers
    // 33 to 35 again.
    const int a = arrows();
    const int last = surface_.barLength() - a - t;
    if (a <= newPosition && newPosition <= last)
        surface_.drawThumb(roundPixel(newPosition));
    else if (newPosition <= a)
        surface_.drawThumb(a);
    else
        surface_.drawThumb(last);
}

std::optional<int> ScrollBarLogic::thumbForPaint() {
    const int a = arrows();
    if (isHorizontal()) {
        if (thumbPosition_ < 0)
            return std::nullopt;
        if (thumbPosition_ <= a)
            thumbPosition_ = a;
    } else {
        if (thumbPosition_ <= 0)
            return std::nullopt;
        if (thumbPosition_ < a)
            thumbPosition_ = a;
    }
    // The raised pixel is kept in thumbPosition_, so the next setThumb restores the place where
    // the thumb was really painted.
    return thumbPosition_;
}

bool ScrollBarLogic::stepBack() {
    if (positionIndex_ < 2) {
        positionIndex_ = 1;
        return false;
    }
    // May overshoot on the vertical bar: index 2 with a SmallChange of 4 gives -3, which
    // setPosition pins to 1 and stores back.
    positionIndex_ -= stepSize();
    setPosition(positionIndex_);
    surface_.raiseChange();
    return true;
}

bool ScrollBarLogic::stepForward() {
    if (positionIndex_ + 1 > positionCount_) {
        positionIndex_ = positionCount_;
        return false;
    }
    positionIndex_ += stepSize();
    setPosition(positionIndex_);
    surface_.raiseChange();
    return true;
}

void ScrollBarLogic::dragThumbTo(double c) {
    setThumb(thumbPosition_, c);
    const int a = arrows();
    const int last = surface_.barLength() - a - surface_.thumbLength();
    if (c <= a)
        thumbPosition_ = a;
    else if (c > last)
        thumbPosition_ = last;
    else
        thumbPosition_ = roundPixel(c);
    positionIndex_ = positionFromThumb(thumbPosition_) + 1;
    surface_.raiseChange();
}

double ScrollBarLogic::press(Qt::MouseButton button, double c) {
    buttonHeld_ = true;
    if (button != Qt::LeftButton)
        return c;
    // Without arrows a is 0, both arrow zones are empty and only the thumb and the track can be
    // hit.
    const int a = arrows();
    const int length = surface_.barLength();
    const int t = surface_.thumbLength();
    if (0 < c && c < a) {
        surface_.drawPrevArrow(true);
        mouseState_ = PrevArrowPressed;
        stepBack();
        repeatEnabled_ = true;
        pressPoint_ = roundPixel(c);
    } else if (length - a < c && c < length) {
        surface_.drawNextArrow(true);
        mouseState_ = NextArrowPressed;
        stepForward();
        repeatEnabled_ = true;
        pressPoint_ = roundPixel(c);
    } else if (thumbPosition_ < c && c < thumbPosition_ + t) {
        mouseState_ = ThumbGrabbed;
        grabOffset_ = roundPixel(c - thumbPosition_);
    } else if (a < c && c < length - a) {
        mouseState_ = TrackClicked;
        // Centres the thumb on the pointer: a click at 100 with a thumb of 20 puts its leading
        // edge at 90, and 90 is returned.
        grabOffset_ = t / 2;
        c -= grabOffset_;
        dragThumbTo(c);
        // Moving on with the button held drags the thumb from here.
        mouseState_ = ThumbGrabbed;
    } else {
        mouseState_ = PressElsewhere;
    }
    return c;
}

double ScrollBarLogic::move(double c) {
    c -= grabOffset_;
    if (mouseState_ == ThumbGrabbed && buttonHeld_)
        dragThumbTo(c);
    return c;
}

void ScrollBarLogic::release() {
    buttonHeld_ = false;
    repeatEnabled_ = false;
    repeatInterval_ = RepeatDelayMs;
    if (mouseState_ == PrevArrowPressed)
        surface_.drawPrevArrow(false);
    else if (mouseState_ == NextArrowPressed)
        surface_.drawNextArrow(false);
}

bool ScrollBarLogic::doubleClick() {
    buttonHeld_ = false;
    // Qt reports a quick second press as a double click, so an arrow needs the press run again to
    // step for it.
    return mouseState_ == NextArrowPressed || mouseState_ == PrevArrowPressed;
}

void ScrollBarLogic::repeatTick() {
    if (mouseState_ == PrevArrowPressed) {
        // The first tick ends the long delay; release() sets it back for the next press.
        repeatInterval_ = RepeatIntervalMs;
        stepBack();
    } else if (mouseState_ == NextArrowPressed) {
        repeatInterval_ = RepeatIntervalMs;
        stepForward();
    }
}

}  // namespace skins
