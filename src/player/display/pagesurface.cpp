#include "player/display/pagesurface.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "player/actions/clickmodifiers.h"
#include "skins/controls/vbkeycodes.h"

namespace player {

PageSurface::PageSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QImage& PageSurface::image() {
    takeOwnImage();
    fitImage();
    return image_;
}

void PageSurface::showBuffer(const QImage& buffer, QPoint offset) {
    // The surface's own picture is out of date now; its pixels are kept for the next drawing on
    // the surface.
    buffer_ = buffer;
    bufferOffset_ = offset;
}

// Something draws on the surface alone: from now on it shows its own picture, which starts as
// what it showed.
void PageSurface::takeOwnImage() {
    if (buffer_.isNull())
        return;
    if (image_.size() != size() || image_.format() != QImage::Format_RGB32 || !image_.isDetached())
        image_ = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&image_);
    paintBuffer(painter, image_.rect());
    painter.end();
    buffer_ = QImage();
}

void PageSurface::paintBuffer(QPainter& painter, const QRect& area) const {
    const QRect source = area.translated(bufferOffset_);
    // Where the page does not reach (a page smaller than the surface) the surface is blank.
    if (!buffer_.rect().contains(source))
        painter.fillRect(area, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), buffer_, source);
}

void PageSurface::showFrame(const QImage& frame) {
    // A frame that covers the surface replaces what it showed: no copy of that first.
    if (frame.size() == size())
        buffer_ = QImage();
    QPainter painter(&image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, frame);
    painter.end();
    repaint();
}

void PageSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!buffer_.isNull()) {
        paintBuffer(painter, event->rect());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        painter.drawImage(0, 0, image());
    }
    if (overlay_)
        overlay_(painter);
}

void PageSurface::resizeEvent(QResizeEvent*) {
    if (buffer_.isNull())
        fitImage();
}

// The picture follows the surface's size, keeping what it shows.
void PageSurface::fitImage() {
    if (image_.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
}

void PageSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // One modifier filter for every gesture on the page: a press can delete an object (Ctrl+Alt
    // in design mode), and AltGr must not read as that.
    const Qt::MouseButton button = skins::controlButton(event->button());
    const Qt::KeyboardModifiers modifiers = pageModifiers(event->modifiers());
    pressing_ = true;
    pressInterrupted_ = false;
    emit mouseDown(button, modifiers, p.x(), p.y());
    pressing_ = false;
    if (pressInterrupted_)
        emit mouseUp(button, modifiers, p.x(), p.y());
}

bool PageSurface::event(QEvent* event) {
    // The window passes the news that a modal window blocks it on to its controls.
    if (event->type() == QEvent::WindowBlocked && pressing_)
        pressInterrupted_ = true;
    return QWidget::event(event);
}

void PageSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMove(skins::controlButtons(event->buttons()), pageModifiers(event->modifiers()), p.x(), p.y());
}

void PageSurface::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseUp(skins::controlButton(event->button()), pageModifiers(event->modifiers()), p.x(), p.y());
}

void PageSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit dblClick(skins::controlButton(event->button()), pageModifiers(event->modifiers()), p.x(), p.y());
}

void PageSurface::contextMenuEvent(QContextMenuEvent* event) {
    emit contextMenu(pageModifiers(event->modifiers()), event->pos().x(), event->pos().y());
}

void PageSurface::leaveEvent(QEvent*) {
    emit mouseLeft();
}

}  // namespace player
