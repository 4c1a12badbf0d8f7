/*
 * Tests of the free functions that prepare a window and clear it again, then of dragging a window
 * by the pointer. The window tests build real Qt widgets, call one function and read back
 * geometry, palette, visibility and pictures, so they need a running QApplication with a screen.
 * Expected positions are worked out from the primary screen as it is at run time, not from a fixed
 * resolution. The drag is tested first as bare arithmetic on points, then on a shown window with a
 * made-up pointer position.
 */
#include "skins/windows/formroutines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/picturewidget.h"
#include "skins/windows/windowdrag.h"
#include "skins/windows/windowdragger.h"
#include "support/fixturelibrary.h"

using skins::Button;
using skins::PictureWidget;
using testsupport::solidImage;

namespace {

// The full geometry of the primary screen, including any space a task bar takes. There must be a
// screen, as the pointer is used unchecked.
QRect screenArea() {
    return QGuiApplication::primaryScreen()->geometry();
}

// The tests here look only at a picture's size and at whether it is null, so one colour serves for
// all.
QImage picture(int width, int height) {
    return solidImage(width, height, 0xFF336699u);
}

}  // namespace

TEST(SizeFormToPicture, TakesThePictureSizeAndCentres) {
    PictureWidget window(nullptr, Qt::FramelessWindowHint);
    // The starting size differs from the picture's, so the size check cannot pass on a window left
    // as it was.
    window.resize(10, 10);
    window.setPicture(picture(200, 100));
    skins::sizeFormToPicture(window);
    const QRect area = screenArea();
    EXPECT_EQ(window.size(), QSize(200, 100));
    // On a 1920 x 1080 screen at (0, 0) this is (860, 490). The screen's own origin is added
    // because a primary screen need not start at (0, 0).
    EXPECT_EQ(window.pos(),
              QPoint(area.x() + (area.width() - 200) / 2, area.y() + (area.height() - 100) / 2));
}

TEST(SizeFormToPicture, WindowWithoutPictureIsOnlyCentred) {
    for (bool pictureWidget : {true, false}) {
        SCOPED_TRACE(pictureWidget ? "picture window without picture" : "plain window");
        // The picture window's pointer converts to the plain one, which gives both branches one
        // type. Deleting through QWidget is sound because its destructor is virtual.
        std::unique_ptr<QWidget> window =
            pictureWidget ? std::make_unique<PictureWidget>(nullptr, Qt::FramelessWindowHint)
                          : std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        // Odd sizes leave a half pixel, which integer division drops: on 1920 x 1080 the window
        // goes to (809, 464).
        window->resize(301, 151);
        skins::sizeFormToPicture(*window);
        const QRect area = screenArea();
        EXPECT_EQ(window->size(), QSize(301, 151));
        EXPECT_EQ(window->pos(),
                  QPoint(area.x() + (area.width() - 301) / 2, area.y() + (area.height() - 151) / 2));
    }
}

// A background larger than the screen by 224 × 168 moves the controls by (-112, -84)
// before it is centred in the maximised window; controls inside others move with them.
TEST(FitFormToScreen, CentresBackgroundAndControls) {
    const QRect area = screenArea();
    const QSize backgroundSize = area.size() + QSize(224, 168);

    PictureWidget window(nullptr, Qt::FramelessWindowHint);
    auto* background = new PictureWidget(&window);
    background->setObjectName(QStringLiteral("PictureBackground"));
    background->setPicture(picture(backgroundSize.width(), backgroundSize.height()));
    // A wrong size on purpose: the size expected below has to come from the picture.
    background->resize(5, 5);
    auto* control = new QWidget(&window);
    control->setGeometry(10, 20, 30, 30);
    auto* container = new QWidget(&window);
    container->setGeometry(100, 100, 50, 50);
    // A child's position is relative to its parent, so this one travels with its container. Were
    // it shifted as well, it would move twice and end at (-107, -78).
    auto* inner = new QWidget(container);
    inner->move(5, 6);
    // A child that is not a widget and has no position, so the fit is also run over a window that
    // holds one.
    auto* timer = new QTimer(&window);
    Q_UNUSED(timer);

    skins::fitFormToScreen(window);

    EXPECT_EQ(window.geometry(), area);
    // The state is a set of flags, so the one bit is tested instead of comparing the whole value.
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(background->size(), backgroundSize);
    EXPECT_EQ(background->pos(), QPoint(-112, -84));
    EXPECT_EQ(control->pos(), QPoint(10 - 112, 20 - 84));
    EXPECT_EQ(container->pos(), QPoint(100 - 112, 100 - 84));
    EXPECT_EQ(inner->pos(), QPoint(5, 6));
    EXPECT_EQ(window.backColor(), QColor(Qt::black));
}

// A smaller background moves everything right and down; a QLabel serves as the background.
TEST(FitFormToScreen, SmallerBackgroundInALabel) {
    const QRect area = screenArea();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto* background = new QLabel(&window);
    background->setObjectName(QStringLiteral("PictureBackground"));
    background->setPixmap(QPixmap::fromImage(picture(area.width() - 100, area.height() - 51)));
    auto* control = new QWidget(&window);
    control->move(0, 0);

    skins::fitFormToScreen(window);

    EXPECT_EQ(background->size(), QSize(area.width() - 100, area.height() - 51));
    // Half of the 100 and 51 pixels left over, with 51 / 2 rounded down to 25. The control started
    // at (0, 0), so its position shows the bare shift.
    EXPECT_EQ(background->pos(), QPoint(50, 25));
    EXPECT_EQ(control->pos(), QPoint(50, 25));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));
}

// On unload a window's run-time buttons (array index above 0) go; the buttons of its design
// stay, hidden and without pictures but the disabled one; scroll bars and picture boxes are
// hidden and emptied; other controls are left alone.
TEST(ReleaseFormPictures, DropsPicturesAndRunTimeButtons) {
    PictureWidget window(nullptr, Qt::FramelessWindowHint);
    window.setPicture(picture(300, 200));
    window.show();

    // Each button gets all five pictures and is shown, so a null picture or hidden state found
    // later is the work of the release. The window owns the buttons.
    auto makeButton = [&](int index) {
        auto* b = new Button(&window);
        b->setArrayIndex(index);
        b->setPicture(picture(20, 10));
        b->setPictureDown(picture(20, 10));
        b->setPictureMove(picture(20, 10));
        b->setPictureDisable(picture(20, 10));
        b->setMaskPicture(picture(20, 10));
        b->show();
        return b;
    };
    Button* design = makeButton(0);
    Button* single = makeButton(-1);
    // A QPointer turns null when its object is destroyed, so it can still be asked after the
    // deletion, where a plain pointer would dangle.
    QPointer<Button> runTime1 = makeButton(1);
    QPointer<Button> runTime2 = makeButton(2);

    auto* bar = new skins::NewHScrollBar(&window);
    bar->setPicture(picture(100, 16));
    bar->setNextDownPic(picture(16, 16));
    bar->setNextUpPic(picture(16, 16));
    bar->setPrevDownPic(picture(16, 16));
    bar->setPrevUpPic(picture(16, 16));
    bar->setThumbPic(picture(8, 16));
    bar->setThumbTransPic(picture(8, 16));
    bar->show();

    auto* box = new PictureWidget(&window);
    box->setPicture(picture(30, 30));
    box->show();
    auto* label = new QLabel(&window);
    label->setPixmap(QPixmap::fromImage(picture(10, 10)));
    label->show();

    skins::releaseFormPictures(window);

    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(window.picture().isNull());

    // Taken before the deferred deletions run: the run-time buttons must already have left the
    // window's children, not just be due for deletion.
    const QList<Button*> buttons = window.findChildren<Button*>();
    EXPECT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons.contains(design));
    EXPECT_TRUE(buttons.contains(single));
    for (Button* b : {design, single}) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_TRUE(b->picture().isNull());
        EXPECT_TRUE(b->pictureDown().isNull());
        EXPECT_TRUE(b->pictureMove().isNull());
        EXPECT_TRUE(b->maskPicture().isNull());
        EXPECT_FALSE(b->pictureDisable().isNull());
    }
    // No event loop runs in the test, so objects given to deleteLater would live on until their
    // events are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(runTime1.isNull());
    EXPECT_TRUE(runTime2.isNull());

    EXPECT_TRUE(bar->isHidden());
    // Taking these addresses compiles only because the getters return references, so no image is
    // copied.
    for (const QImage* p : {&bar->picture(), &bar->nextDownPic(), &bar->nextUpPic(), &bar->prevDownPic(),
                            &bar->prevUpPic(), &bar->thumbPic(), &bar->thumbTransPic()})
        EXPECT_TRUE(p->isNull());

    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(box->picture().isNull());
    // isHidden tells whether the widget itself was hidden, so it stays false for the label
    // although its window is now hidden.
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(label->pixmap().isNull());
}

TEST(WindowDrag, FollowsThePointerFromThePressPoint) {
    skins::WindowDrag drag;
    // Without a press there is no position to give, and the same holds again after end. In between
    // it is pointer less press point: 500 - 30 and 500 - 40.
    EXPECT_FALSE(drag.windowPosition({500, 500}));
    drag.begin({30, 40});
    EXPECT_EQ(drag.windowPosition({500, 500}), QPoint(470, 460));
    drag.end();
    EXPECT_FALSE(drag.windowPosition({500, 500}));
    drag.begin({0, 40});  // the leftmost column does not drag
    EXPECT_FALSE(drag.isDragging());
}

// The drag of every borderless window: a press of one of its buttons keeps the press point and
// each tick moves the window after the pointer, less that point. A press of another button, a
// press in the leftmost column and a window that is maximised, minimised or full screen leave
// the window where it is; a window that has gone hidden ends the drag.
TEST(WindowDragger, MovesTheWindowOnlyForItsButtonsAndInItsNormalState) {
    // Dragging and moving are separate expectations because a maximised, full-screen or minimised
    // window keeps its drag while staying in place.
    struct Case {
        const char* name;
        Qt::MouseButtons dragButtons;
        Qt::MouseButton pressed;
        QPoint press;
        Qt::WindowState state;
        bool hiddenAfterPress;
        bool dragging;  // after the tick
        bool moves;
    } cases[] = {
        {"the left button", Qt::LeftButton, Qt::LeftButton, {30, 40}, Qt::WindowNoState, false, true, true},
        {"another button where only the left drags", Qt::LeftButton, Qt::RightButton, {30, 40},
         Qt::WindowNoState, false, false, false},
        {"any button", Qt::AllButtons, Qt::RightButton, {30, 40}, Qt::WindowNoState, false, true, true},
        {"the leftmost column", Qt::AllButtons, Qt::LeftButton, {0, 40}, Qt::WindowNoState, false, false, false},
        {"a maximised window", Qt::AllButtons, Qt::LeftButton, {30, 40}, Qt::WindowMaximized, false, true, false},
        {"a full-screen window", Qt::AllButtons, Qt::LeftButton, {30, 40}, Qt::WindowFullScreen, false, true,
         false},
        {"a minimised window", Qt::AllButtons, Qt::LeftButton, {30, 40}, Qt::WindowMinimized, false, true, false},
        {"a window gone hidden", Qt::AllButtons, Qt::LeftButton, {30, 40}, Qt::WindowNoState, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(100, 100, 200, 150);
        window.show();
        window.setWindowState(c.state);
        skins::WindowDragger drag(window, c.dragButtons);
        // A fixed pointer makes the expected place exact and independent of the real cursor.
        drag.setCursorSource([] { return QPoint(500, 500); });
        // Read after the state is set, since maximising or going full screen may itself move the
        // window.
        const QPoint before = window.pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.press), window.mapToGlobal(QPointF(c.press)),
                          c.pressed, c.pressed, {});
        drag.press(press);
        if (c.hiddenAfterPress)
            window.hide();
        // One tick, called directly, so the test does not wait for a timer.
        drag.follow();
        EXPECT_EQ(window.pos(), c.moves ? QPoint(470, 460) : before);
        EXPECT_EQ(drag.isDragging(), c.dragging);
        // Also reached where no drag began or it has already ended, so release must cope with
        // that.
        drag.release();
        EXPECT_FALSE(drag.isDragging());
    }
}
