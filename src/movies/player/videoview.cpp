#include "movies/player/videoview.h"

#include <QMouseEvent>

#include "platform/media/mediawarmup.h"

namespace movies {
namespace {

// The parent, once the media warm-up is over: the video widget's base makes the backend.
QWidget* afterMediaWarmUp(QWidget* parent) {
    platform::waitForMediaWarmUp();
    return parent;
}

}  // namespace

VideoView::VideoView(QWidget* parent) : QVideoWidget(afterMediaWarmUp(parent)) {
}

void VideoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QVideoWidget::mousePressEvent(event);
}

}  // namespace movies

namespace movies {

void CaptionLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace movies
