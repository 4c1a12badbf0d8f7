/*
 * Draws a scroll bar from pictures into an off-screen image and feeds mouse and timer events to a
 * ScrollBarLogic, which holds the values and the thumb state and is handed this object. Single
 * parts are drawn straight into surface_ and request an update of their area. A full redraw is
 * only marked in fullPaintPending_ and done by the next paintEvent, which then copies surface_ to
 * the widget. The repeat timer has no rules of its own: its interval and on state are copied from
 * the logic after init, press, release and tick.
 */
#include "skins/scrollbars/picturescrollbar.h"

#include <QMouseEvent>
#include <QPainter>

#include "skins/controls/vbkeycodes.h"

namespace skins {

namespace {
// The three raster operations combine the pixel bits of picture and surface; any other opcode
// replaces the target pixels without blending.
QPainter::CompositionMode compositionFor(quint32 opcode) {
    switch (opcode) {
        case PictureScrollBar::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
        case PictureScrollBar::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
        case PictureScrollBar::SrcInvert: return QPainter::RasterOp_SourceXorDestination;
        default: return QPainter::CompositionMode_Source;
    }
}
}  // namespace

PictureScrollBar::PictureScrollBar(ScrollBarOrientation orientation, QWidget* parent)
    : QWidget(parent), logic_(orientation, *this), repeatTimer_(ScrollBarLogic::InitialRepeatDelayMs, this) {
    surface_ = QImage(size(), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before anything can be drawn or
    // shown.
    surface_.fill(palette().color(QPalette::Button));
    connect(&repeatTimer_, &ControlTimer::timeout, this, &PictureScrollBar::onRepeatTimer);
}

PictureScrollBar::~PictureScrollBar() = default;

void PictureScrollBar::setPicture(const QImage& picture) {
    picture_ = picture;
    fullPaintPending_ = true;
    pictureAssigned();
    update();
}

// Stored without a repaint, like the other arrow and thumb pictures: on a visible bar the new
// picture shows when its part is next drawn, or after refresh().
void PictureScrollBar::setNextDownPic(const QImage& picture) {
    nextDownPic_ = picture;
}

void PictureScrollBar::setNextUpPic(const QImage& picture) {
    nextUpPic_ = picture;
}

void PictureScrollBar::setPrevDownPic(const QImage& picture) {
    prevDownPic_ = picture;
}

void PictureScrollBar::setPrevUpPic(const QImage& picture) {
    prevUpPic_ = picture;
    // Called after the picture is stored, because subclasses read prevUpPic() in it; they are
    // called for a null picture too.
    prevUpPicAssigned();
}

void PictureScrollBar::setThumbPic(const QImage& picture) {
    thumbPic_ = picture;
}

void PictureScrollBar::setThumbTransPic(const QImage& picture) {
    thumbTransPic_ = picture;
}

void PictureScrollBar::setMin(qint32 min) {
    logic_.setMin(min);
}

void PictureScrollBar::setMax(qint32 max) {
    logic_.setMax(max);
}

void PictureScrollBar::setValue(qint32 value) {
    logic_.setValue(value);
}

void PictureScrollBar::setSmallChange(int steps) {
    logic_.setSmallChange(steps);
}

void PictureScrollBar::setNavigationButtonFlag(bool on) {
    logic_.setNavigationButtonFlag(on);
}

void PictureScrollBar::init() {
    logic_.init();
    syncRepeatTimer();
}

double PictureScrollBar::setPosition(qint64 position) {
    return logic_.setPosition(position);
}

void PictureScrollBar::setThumb(double oldThumbPosition, double newThumbPosition) {
    logic_.setThumb(oldThumbPosition, newThumbPosition);
}

void PictureScrollBar::paintPicture(const QImage& picture, int x1, int y1, int width1, int height1, int x2,
                                    int y2, int width2, int height2, quint32 opcode) {
    if (picture.isNull())
        return;
    // A negative width or height means the picture's own. Source and target are sized separately,
    // so a picture 10 wide with width1 30 and width2 -1 is stretched to three times its width.
    const QRect source(x2, y2, width2 < 0 ? picture.width() : width2,
                       height2 < 0 ? picture.height() : height2);
    const QRect target(x1, y1, width1 < 0 ? picture.width() : width1,
                       height1 < 0 ? picture.height() : height1);
    QPainter painter(&surface_);
    painter.setCompositionMode(compositionFor(opcode));
    painter.drawImage(target, picture, source);
    // In a full paint the whole surface is copied to the widget right afterwards, so an update
    // here would only queue a needless paint event.
    if (!inFullPaint_)
        update(target);
}

void PictureScrollBar::refresh() {
    fullPaintPending_ = true;
    update();
}

void PictureScrollBar::pressAt(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double c,
                               double across) {
    // The host is told the coordinate the logic returns, not the raw one, and hears of the press
    // only after the logic and the timer have taken it in.
    const double reported = logic_.press(button, c);
    syncRepeatTimer();
    raiseMouseDown(button, modifiers, reported, across);
}

void PictureScrollBar::paintEvent(QPaintEvent*) {
    // Comes before the copy, so that whatever a paint() handler draws on the surface is shown in
    // this same event.
    if (fullPaintPending_)
        repaintAll();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void PictureScrollBar::resizeEvent(QResizeEvent*) {
    // A repeated resize to the same size keeps the buffer. barResized() comes last, when the
    // surface already has the new size.
    if (surface_.size() != size()) {
        surface_ = QImage(size(), QImage::Format_RGB32);
        surface_.fill(palette().color(QPalette::Button));
    }
    fullPaintPending_ = true;
    barResized();
}

void PictureScrollBar::showEvent(QShowEvent*) {
    fullPaintPending_ = true;
}

void PictureScrollBar::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    pressAt(controlButton(event->button()), controlModifiers(event->modifiers()), along(point),
            across(point));
}

void PictureScrollBar::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    const double reported = logic_.move(along(point));
    raiseMouseMove(controlButtons(event->buttons()), controlModifiers(event->modifiers()), reported,
                   across(point));
}

void PictureScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    // The logic lets go before the host is told. Unlike press and move, the release reports the
    // raw pointer position.
    logic_.release();
    syncRepeatTimer();
    const QPointF point = event->position();
    raiseMouseUp(controlButton(event->button()), controlModifiers(event->modifiers()), along(point),
                 across(point));
}

// Qt sends this event in place of the second press, so a quick second click would otherwise be
// lost. The step is replayed at the logic's press point, as a left press without modifiers and
// with 0 across.
void PictureScrollBar::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click on an arrow gives one more step.
    if (logic_.doubleClick())
        pressAt(Qt::LeftButton, Qt::NoModifier, logic_.pressPoint(), 0);
}

int PictureScrollBar::barLength() const {
    return logic_.isHorizontal() ? width() : height();
}

int PictureScrollBar::thumbLength() const {
    if (thumbPic_.isNull())
        return 0;
    return logic_.isHorizontal() ? thumbPic_.width() : thumbPic_.height();
}

void PictureScrollBar::restoreStrip(int from, int length) {
    if (length <= 0)
        return;
    const QRect strip =
        logic_.isHorizontal() ? QRect(from, 0, length, height()) : QRect(0, from, width(), length);
    // The background lies unscaled at the origin, so one rectangle serves as source and target.
    // With a picture 200 wide, a strip from 190 of length 30 is cut to 10 pixels; the part beyond
    // the picture is left as it is.
    const QRect source = strip.intersected(picture_.rect());
    if (source.isEmpty())
        return;
    paintPicture(picture_, source.x(), source.y(), source.width(), source.height(), source.x(), source.y(),
                 source.width(), source.height());
}

void PictureScrollBar::drawAt(const QImage& picture, int along, int across) {
    if (logic_.isHorizontal())
        paintPicture(picture, along, across);
    else
        paintPicture(picture, across, along);
}

void PictureScrollBar::drawThumb(int along) {
    drawAt(thumbPic_, along, logic_.isHorizontal() ? logic_.thumbOffset() : 0);
}

void PictureScrollBar::drawPrevArrow(bool down) {
    drawAt(down ? prevDownPic_ : prevUpPic_, 0, 0);
}

void PictureScrollBar::drawNextArrow(bool down) {
    // Placed by the logic's arrow length, not the picture's width: a bar 200 long with arrows of
    // 16 draws it at 184.
    drawAt(down ? nextDownPic_ : nextUpPic_, barLength() - logic_.arrows(), 0);
}

void PictureScrollBar::raiseChange() {
    emit change();
}

void PictureScrollBar::repaintAll() {
    // Cleared first, so a refresh() called from a paint() handler stays pending for the next paint
    // event.
    fullPaintPending_ = false;
    inFullPaint_ = true;
    surface_.fill(palette().color(QPalette::Button));
    paintPicture(picture_, 0, 0);
    // Without a thumb position the arrows are left out too and only the background shows.
    // Otherwise the arrows are drawn over the thumb, in their up state.
    if (const auto thumb = logic_.thumbForPaint()) {
        drawThumb(*thumb);
        drawPrevArrow(false);
        drawNextArrow(false);
    }
    inFullPaint_ = false;
    emit paint();
}

void PictureScrollBar::syncRepeatTimer() {
    repeatTimer_.setInterval(logic_.repeatInterval());
    repeatTimer_.setEnabled(logic_.repeatEnabled());
}

void PictureScrollBar::onRepeatTimer() {
    // A tick may change the interval or end the repeat, so the timer is set from the logic again.
    logic_.repeatTick();
    syncRepeatTimer();
}

double PictureScrollBar::along(const QPointF& point) const {
    return logic_.isHorizontal() ? point.x() : point.y();
}

double PictureScrollBar::across(const QPointF& point) const {
    return logic_.isHorizontal() ? point.y() : point.x();
}

}  // namespace skins
