#pragma once
#include <QVideoWidget>

namespace movies {

// The player's picture (`MediaPlayer1`'s video area): a video widget that tells its window
// of a click on the film. Making it starts Qt Multimedia's backend: it waits for the media
// warm-up first.
class VideoView : public QVideoWidget {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace movies

#include <QLabel>

namespace movies {

// A caption label that tells its window of a click.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace movies
