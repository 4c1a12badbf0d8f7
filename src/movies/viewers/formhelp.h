#pragma once
#include <QImage>

#include "skins/windows/modalpicturewindow.h"

namespace skins {
class Button;
class MouseWheel;
class NewVScrollBar;
}  // namespace skins

namespace movies {

// `FormHelp`, the picture help: a skinned window whose viewport shows a tall help picture of
// the edition's resource library, scrolled by its picture scroll bar, the wheel (50 pixels a
// step) and a drag in the viewport. The exit button and F4 close it.
// Its scroll range and wheel step are helpviewerrules.h's; the window shows the picture.
class FormHelp : public skins::ModalPictureWindow {
    Q_OBJECT
public:
    // The viewport's place; the window's pictures give no place for it.
    static constexpr int ViewportLeft = 16;
    static constexpr int ViewportTop = 40;
    static constexpr int ScrollBarWidth = 20;

    // `helpPictureName` is the hand-over `HelpPictureName`: the window takes the picture of that
    // name and clears the text, so that an opening without a new name shows an empty viewport.
    explicit FormHelp(QString& helpPictureName, QWidget* parent = nullptr);

    const QImage& helpPicture() const { return helpPicture_; }
    QWidget& pictureMain() const { return *pictureMain_; }
    skins::NewVScrollBar& vScroll1() const { return *vScroll1_; }
    skins::Button& myButton() const { return *myButton_; }
    int scrollValue() const;
    // The wheel's `MouseWheel` event.
    void mouseWheel(int distance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void formLoad(QString& helpPictureName);
    void setScrollValue(int value);
    void paintViewport();

    QImage helpPicture_;  // `PictureTemp`
    QWidget* pictureMain_;
    skins::NewVScrollBar* vScroll1_;
    skins::Button* myButton_;
    skins::MouseWheel* mouseWheel1_;
    bool dragging_ = false;
    int lastY_ = 0;
};

}  // namespace movies
