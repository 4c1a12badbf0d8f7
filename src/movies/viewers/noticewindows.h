#pragma once
#include <QDialog>
#include <QImage>

class QLabel;

namespace movies {

// A fixed window that one click or Esc closes: the two notices of the viewers below share it.
class ClickToCloseWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClickToCloseWindow(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// `FormHelpMediaPath`: the media path dialog's help, a fixed right-to-left window showing one
// picture, centred. The picture is the program's own drawing (mediaPathHelpPicture).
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

// `FormFlashPlayer`: nothing on this system plays Flash films, so the window, opened as the
// program opens its Flash viewer (fixed border without minimise and maximise buttons, centred,
// the film's area filling it), says so with the film's name. Esc or a click closes it; the
// film's "quit" command cannot arrive.
class FormFlashPlayer : public ClickToCloseWindow {
    Q_OBJECT
public:
    // The size of the film's area: the window's pictures give none.
    static constexpr QSize FilmSize{550, 400};

    explicit FormFlashPlayer(const QString& flashPath, QWidget* parent = nullptr);

    // `ShockwaveFlash1`: the notice that fills the window.
    QLabel& shockwaveFlash1() const { return *shockwaveFlash1_; }
    static QString noticeText(const QString& flashPath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* shockwaveFlash1_;
};

}  // namespace movies
