#pragma once
#include <QLabel>
#include <QWidget>

namespace movies {

// The player's picture (`MediaPlayer1`'s video area): a widget that holds the media module's
// video widget, fitted to it, and tells its window of a click on the film (the video widget
// leaves its clicks to its parent). Making it starts Qt Multimedia's backend: it waits for the
// media warm-up first. Without the media module it stays empty; the film's player says why.
class VideoView : public QWidget {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr);

    // Where the player sends the picture (the video widget); null without the media module.
    QWidget* picture() const { return picture_; }
    // Takes the picture off the whole screen.
    void leaveFullScreen();
    // Empties the picture, so that the next film does not show this one's last frame.
    void clearPicture();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitPicture();

    QWidget* picture_ = nullptr;
};

}  // namespace movies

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
