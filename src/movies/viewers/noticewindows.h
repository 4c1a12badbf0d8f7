#pragma once
#include <QDialog>
#include <QImage>

namespace movies {

// A fixed window that one click or Esc closes: the media-path help below and the Flash viewer
// (formflashplayer.h) share it.
class ClickToCloseWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClickToCloseWindow(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// `FormHelpMediaPath`: the media path dialog's help, a fixed right-to-left window showing one
// picture, centred. The picture is the program's own drawing (mediaPathHelpPicture).
// It keeps no logic of its own.
class FormHelpMediaPath : public ClickToCloseWindow {
    Q_OBJECT
public:
    explicit FormHelpMediaPath(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The help picture of the media path dialog: how to choose between the course disc and a copy
// of it on the hard disk.
QImage mediaPathHelpPicture();

}  // namespace movies
