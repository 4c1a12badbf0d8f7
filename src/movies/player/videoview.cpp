#include "movies/player/videoview.h"

#include <QMouseEvent>

#include "platform/media/mediamodule.h"
#include "platform/media/mediawarmup.h"

namespace movies {

VideoView::VideoView(QWidget* parent) : QWidget(parent) {
    // The video widget makes the backend: never while the warm-up makes it on its thread.
    platform::waitForMediaWarmUp();
    QString error;
    if (platform::MediaModule* media = platform::programMedia(error)) {
        picture_ = media->makeVideoWidget(this);
        picture_->installEventFilter(this);
        fitPicture();
    }
}

void VideoView::leaveFullScreen() {
    if (picture_ != nullptr)
        picture_->setProperty("fullScreen", false);
}

void VideoView::clearPicture() {
    QString error;
    if (platform::MediaModule* media = platform::programMedia(error); media != nullptr && picture_ != nullptr)
        media->clearPicture(picture_);
}

void VideoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

void VideoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPicture();
}

// The video widget back from the whole screen is a child again, at the place it had as a window:
// it is fitted once its state change is over.
bool VideoView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::WindowStateChange)
        QMetaObject::invokeMethod(this, &VideoView::fitPicture, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void VideoView::fitPicture() {
    if (picture_ != nullptr && !picture_->isWindow())
        picture_->setGeometry(rect());
}

}  // namespace movies

namespace movies {

void CaptionLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace movies
