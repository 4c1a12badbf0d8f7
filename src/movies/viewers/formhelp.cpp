/*
 * Shows one tall help picture in a scrolling viewport inside a skinned window. The constructor
 * builds and connects the child widgets, then loads the pictures and lays everything out from the
 * window's size. The scroll bar's value is the only record of the scroll position: wheel and drag
 * change it through one clamping setter, and painting reads it back. The viewport is a plain
 * widget whose painting and mouse handling are done by this window's event filter.
 */
#include "movies/viewers/formhelp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
#include "movies/viewers/helpviewerrules.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/wheel/mousewheel.h"
#include "skins/windows/formroutines.h"

namespace movies {
namespace {

// The window's size when the skin has no "Help_BackGround".
constexpr QSize PlainHelpWindowSize(800, 600);

// The picture comes from the resource library of the current edition. A null image means the skin
// lacks it, which callers test where they have a substitute.
QImage resourcePicture(const QString& name) {
    return skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(), name);
}

}  // namespace

FormHelp::FormHelp(QString& helpPictureName, QWidget* parent)
    : ModalPictureWindow(parent),
      pictureMain_(new QWidget(this)),
      vScroll1_(new skins::NewVScrollBar(this)),
      myButton_(new skins::Button(this)),
      mouseWheel1_(new skins::MouseWheel(this)) {
    setObjectName(QStringLiteral("FormHelp"));
    pictureMain_->setObjectName(QStringLiteral("PictureMain"));
    // Each paint fills the whole viewport, so Qt need not clear it first, which avoids flicker
    // while scrolling.
    pictureMain_->setAttribute(Qt::WA_OpaquePaintEvent);
    pictureMain_->installEventFilter(this);
    mouseWheel1_->hide();
    connect(mouseWheel1_, &skins::MouseWheel::mouseWheel, this, &FormHelp::mouseWheel);
    // Moving the bar itself changes the value without passing through setScrollValue, so the
    // viewport needs this connection to repaint.
    connect(vScroll1_, &skins::PictureScrollBar::change, pictureMain_, qOverload<>(&QWidget::update));
    connect(myButton_, &skins::Button::click, this, &FormHelp::unload);
    // Loading comes last because it fills and places the children created above.
    formLoad(helpPictureName);
}

// `SetPicturesToControls`, then `Module1.SizeFormToPicture`.
void FormHelp::formLoad(QString& helpPictureName) {
    QImage background = resourcePicture(QStringLiteral("Help_BackGround"));
    if (background.isNull()) {
        background = QImage(PlainHelpWindowSize, QImage::Format_RGB32);
        background.fill(QColor(235, 235, 235));
    }
    setPicture(background);
    // The name is used up here: the picture is loaded first, then the caller's own variable is
    // emptied. An empty name gives a null picture and a white viewport.
    helpPicture_ = helpPictureName.isEmpty() ? QImage() : resourcePicture(helpPictureName);
    helpPictureName.clear();
    // The window takes its size from the background here, and the layout below reads width() and
    // height(), so this call must stay ahead of it.
    skins::sizeFormToPicture(*this);

    // The left margin is used again on the right and at the bottom, and the scroll bar's width is
    // taken from the viewport, not from the margin.
    const int viewportWidth = width() - 2 * ViewportLeft - ScrollBarWidth;
    const int viewportHeight = height() - ViewportTop - ViewportLeft;
    pictureMain_->setGeometry(ViewportLeft, ViewportTop, viewportWidth, viewportHeight);

    QImage exitUp = resourcePicture(QStringLiteral("Help_Exit_Up"));
    QImage exitDown = resourcePicture(QStringLiteral("Help_Exit_Down"));
    // The up picture decides for both: without it the pair is drawn plainly, so the two states
    // match.
    if (exitUp.isNull()) {
        exitUp = skins::plainButtonPicture(core::loadResString(107), false, QSize(27, 27));
        exitDown = skins::plainButtonPicture(core::loadResString(107), true, QSize(27, 27));
    }
    myButton_->setPicture(exitUp);
    myButton_->setPictureDown(exitDown);
    myButton_->setToolTip(core::loadResString(107));
    // In the plain window, 800 wide, a button 27 wide sits at 773, flush with the right edge. In a
    // narrower window the second term is smaller and keeps the button inside.
    myButton_->move(std::min(773, width() - myButton_->width()), 0);

    vScroll1_->setGeometry(ViewportLeft + viewportWidth, ViewportTop, ScrollBarWidth, viewportHeight);
    vScroll1_->setNavigationButtonFlag(true);
    vScroll1_->setPicture(resourcePicture(QStringLiteral("Help_Scroll_background")));
    vScroll1_->setThumbPic(resourcePicture(QStringLiteral("Help_scroll_thumb")));
    // The pairing is crosswise: pictures named "Prev" go to the bar's Next button and those named
    // "Next" to its Prev button.
    vScroll1_->setNextDownPic(resourcePicture(QStringLiteral("Help_scroll_Prev_Down")));
    vScroll1_->setNextUpPic(resourcePicture(QStringLiteral("Help_scroll_prev_Up")));
    vScroll1_->setPrevDownPic(resourcePicture(QStringLiteral("Help_scroll_Next_Down")));
    vScroll1_->setPrevUpPic(resourcePicture(QStringLiteral("Help_scroll_Next_Up")));
    vScroll1_->setMin(0);
    vScroll1_->setMax(helpPictureScrollMax(helpPicture_.height(), viewportHeight));
    vScroll1_->setValue(0);
    vScroll1_->init();
    setWindowTitle(core::loadResString(108));
}

int FormHelp::scrollValue() const {
    return vScroll1_->value();
}

// Wheel and drag stay within the scroll range, so the viewport never shows blank space past
// the picture's edge.
void FormHelp::setScrollValue(int value) {
    // The clamp requires a minimum no greater than the maximum. With a range of 0 to 300, a
    // request for 340 gives 300 and one for -20 gives 0.
    vScroll1_->setValue(std::clamp(value, vScroll1_->min(), vScroll1_->max()));
    pictureMain_->update();
}

void FormHelp::mouseWheel(int distance) {
    setScrollValue(scrollValue() + helpPictureWheelStep(distance));
}

void FormHelp::paintViewport() {
    QPainter painter(pictureMain_);
    painter.fillRect(pictureMain_->rect(), Qt::white);
    // The source rectangle starts at the scroll value, so at 100 the picture's row 100 lies at the
    // top of the viewport. The white fill shows wherever the picture does not reach.
    if (!helpPicture_.isNull())
        painter.drawImage(QPoint(0, 0), helpPicture_,
                          QRect(0, scrollValue(), helpPicture_.width(), helpPicture_.height()));
}

// Returning true ends the handling of an event, so presses, moves and releases over the viewport
// do not travel on to the window, whichever button they come from.
bool FormHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched != pictureMain_)
        return ModalPictureWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Paint: paintViewport(); return true;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                dragging_ = true;
                lastY_ = static_cast<QMouseEvent*>(event)->position().toPoint().y();
            }
            return true;
        case QEvent::MouseMove:
            if (dragging_) {
                // Qt keeps sending moves while the button is held, even from outside the widget.
                // In a viewport 400 high a pointer at 450 counts as 400, so movement beyond the
                // edge does not scroll.
                const int y = std::clamp(static_cast<QMouseEvent*>(event)->position().toPoint().y(), 0,
                                         pictureMain_->height());
                // The picture follows the pointer: dragging up from 200 to 180 adds 20 to the
                // value. Storing y afterwards makes the next move count from here, so the steps
                // are not added twice.
                setScrollValue(scrollValue() + lastY_ - y);
                lastY_ = y;
            }
            return true;
        case QEvent::MouseButtonRelease: dragging_ = false; return true;
        default: return ModalPictureWindow::eventFilter(watched, event);
    }
}

void FormHelp::keyPressEvent(QKeyEvent* event) {
    // F4 closes the window and is not handed on; other keys keep the base class's handling.
    if (event->key() == Qt::Key_F4) {
        unload();
        return;
    }
    ModalPictureWindow::keyPressEvent(event);
}

// `Form_Paint`: the title of text 108 centred at the top.
void FormHelp::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that the caption lies on top of whatever it draws.
    ModalPictureWindow::paintEvent(event);
    skins::printFormCaption(*this, core::loadResString(108));
}

}  // namespace movies
