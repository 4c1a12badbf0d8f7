#include "movies/player/videoview.h"

#include <QMouseEvent>

namespace movies {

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
