#pragma once
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "contracts/pageview.h"

namespace testsupport {

// The page window's view without a window: a page picture of one colour on a page surface of
// the window's size, with scroll bars over what the surface does not show. A repaint copies the
// picture into the back buffer and the scrolled part of it onto the surface (the page's objects
// are not drawn); marks go where the page window puts them. Dialogs are run by `dialogRunner`
// (none: they are not shown and answer 0).
class FakePageView : public contracts::PageView {
public:
    static constexpr QSize SurfaceSize{680, 412};  // the page window's surface, small layout

    FakePageView() { showPicture(SurfaceSize); }

    // A page picture of that size is shown, scrolled to its top-left corner.
    void showPicture(QSize size) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        h = {size.width() > surface.width(), 0, std::max(0, size.width() - surface.width()), 0};
        v = {size.height() > surface.height(), 0, std::max(0, size.height() - surface.height()), 0};
        repaint();
    }

    contracts::ScrollBarState hScroll() const override { return h; }
    contracts::ScrollBarState vScroll() const override { return v; }
    // A scroll bar holds its value within its range, and the view follows it.
    void setHScrollValue(int value) override {
        h.value = std::clamp(value, h.min, h.max);
        repaint();
    }
    void setVScrollValue(int value) override {
        v.value = std::clamp(value, v.min, v.max);
        repaint();
    }
    QSize surfaceSize() const override { return surface; }
    int backBufferWidth() const override { return backBuffer.width(); }
    void setPointer(contracts::PagePointerShape shape) override { pointer = shape; }
    void repaint() override {
        backBuffer = picture.copy();
        copyToSurface();
    }
    void repaintWithMarks(const std::function<void(QImage&)>& draw) override {
        backBuffer = picture.copy();
        draw(backBuffer);
        copyToSurface();
    }
    void markSurface(const std::function<void(QImage&)>& draw) override { draw(surfaceImage); }
    void updateOverlay() override { ++overlayUpdates; }
    void hoverOver(int index, Qt::KeyboardModifiers) override { hovered = index; }
    void disableCorrectAnswer() override { ++correctAnswersDisabled; }
    int runDialog(QDialog& dialog) override {
        dialogsRun << dialog.objectName();
        return dialogRunner ? dialogRunner(dialog) : 0;
    }
    QRect windowFrame() const override { return frame; }

    QSize surface = SurfaceSize;
    contracts::ScrollBarState h, v;
    QImage picture;       // the page's picture
    QImage backBuffer;    // `PictureTemp`: the page in page pixels
    QImage surfaceImage;  // what the surface shows
    contracts::PagePointerShape pointer = contracts::PagePointerShape::Default;
    int hovered = -1;  // the object the hover feedback is for
    int overlayUpdates = 0;
    int correctAnswersDisabled = 0;  // the Check Answers button was released
    QRect frame{100, 50, 800, 600};  // the page window's frame on the screen
    std::function<int(QDialog&)> dialogRunner;
    QStringList dialogsRun;  // the object names of the dialogs run

private:
    void copyToSurface() { surfaceImage = backBuffer.copy(QRect(QPoint(h.value, v.value), surface)); }
};

}  // namespace testsupport
