// The page window's frame and surface: dragging, drawing straight onto it, the hover,
// closing and loading again.

#include "formmainfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>

#include "core/editions/makerwebsite.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "desktop/browser/webbrowser.h"
#include "platform/files/winpath.h"
#include "player/display/pagedisplay.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/pagewindowopener.h"
#include "player/skins/programbitmaps.h"
#include "player/window/pagewindowkeys.h"
#include "player/window/toolpaneldrag.h"
#include "player/window/windowframe.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/wheel/mousewheel.h"
#include "support/fixturelibrary.h"

namespace {

using namespace formmaintest;
using player::FormMain;

// Mouse events start and end the drag, but the window moves only in timerMoveTick(), which the
// test calls itself. The press point is kept as the grip, so the new position is the cursor less
// that point.
TEST_F(FormMainTest, TheFrameDragsAndAnimates) {
    buildStandardBook();
    open();
    QPoint cursor;
    // The lambda captures cursor by reference, so a later assignment is what the next tick reads
    // and the real pointer plays no part.
    form->frame().setCursorSource([&cursor] { return cursor; });
    const QPoint start = form->pos();
    QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_TRUE(form->frame().dragging());
    // With the grip at (50, 20), a cursor at start + (80, 40) puts the window at start + (30, 20).
    cursor = start + QPoint(50, 20) + QPoint(30, 20);
    form->frame().timerMoveTick();
    EXPECT_EQ(form->pos(), start + QPoint(30, 20));
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_FALSE(form->frame().dragging());
    // The leftmost column starts no drag.
    QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(0, 20));
    EXPECT_FALSE(form->frame().dragging());
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(0, 20));

    QTest::mouseDClick(form.get(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(form->height(), 768);

    // The unit animation runs eleven ticks after a unit opens.
    EXPECT_TRUE(c().timerAnimation->isActive());
    // Calling the tick directly keeps the count exact; waiting for the running timer would tie it
    // to real time.
    for (int i = 0; i < 11; ++i)
        form->frame().timerAnimationTick();
    EXPECT_FALSE(c().timerAnimation->isActive());
    EXPECT_EQ(form->frame().animationStep(), 11);
    // A paint after the animation has ended must neither advance the step nor start it over.
    form->frame().formPaint();
    EXPECT_EQ(form->frame().animationStep(), 11);
}

TEST_F(FormMainTest, PicturesDrawnStraightOntoTheSurface) {
    // Three 32 x 32 frames stacked downwards: frame f fills rows f * 32 to f * 32 + 31, so frame 1
    // is rows 32 to 63.
    QImage strip(32, 96, QImage::Format_RGB32);
    const QRgb frames[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                strip.setPixel(x, f * 32 + y, frames[f]);
    testsupport::FixtureLibrary library;
    // Each picture has a colour or size of its own, so a single pixel or the picture's size tells
    // which one was drawn.
    library.addPicture(QStringLiteral("Icon"), testsupport::solidImage(32, 32, qRgb(9, 9, 9)))
        .addPicture(QStringLiteral("IconMove"), strip)
        .addPicture(QStringLiteral("IconDown"), testsupport::solidImage(32, 32, qRgb(200, 100, 0)))
        .addPicture(QStringLiteral("Mainform_Corvelle"), testsupport::solidImage(40, 20, qRgb(0, 128, 0)));
    core::appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("skin.dll")));
    ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
    buildStandardBook();
    open();

    coursedata::PageObject icon;
    icon.picID = QStringLiteral("Icon");
    icon.picMove = QStringLiteral("IconMove");
    icon.left = 10;
    icon.top = 20;
    // The object is made current by hand, so no pointer movement is needed before the strip plays.
    form->context().currentObject = icon;
    // A tick draws the current frame and then advances. The fourth tick shows the wrap: it draws
    // frame 0 again and leaves filmFrame() at 1.
    for (int tick = 0; tick < 4; ++tick) {
        form->frame().timerMoveAnimateTick();
        EXPECT_EQ(surface(15, 25).rgb(), frames[tick % 3]) << tick;
        EXPECT_EQ(form->frame().filmFrame(), (tick + 1) % 3);
    }
    // An invisible object plays no strip.
    form->context().currentObject.invisible = true;
    // The four ticks left the frame at 1, so finding 1 again proves that this tick did not advance
    // it.
    form->frame().timerMoveAnimateTick();
    EXPECT_EQ(form->frame().filmFrame(), 1);

    // The 40 x 20 size belongs to Mainform_Corvelle alone among the pictures added above.
    form->frame().timerAnimationTick();
    EXPECT_EQ(c().pictureAnimation->picture().size(), QSize(40, 20));

    // The pressed look of a sound button, on the surface only.
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 100, 0, true);
    // The copy comes from the local icon, which is still visible; only the copy in the context was
    // made invisible.
    coursedata::PageObject sound = icon;
    sound.type = static_cast<quint8>(coursedata::PageObjectType::Sound);
    // With the page scrolled 100 to the right, page x 150 lies at surface x 50, so surface (55,
    // 25) and canvas (155, 25) are the same point of the button.
    sound.left = 150;
    sound.picDown = QStringLiteral("IconDown");
    form->context().document.setObjects({sound});
    form->display().mouseDown(-1, 0);
    EXPECT_EQ(surface(55, 25).rgb(), qRgb(200, 100, 0));
    EXPECT_NE(form->display().canvas().pictureTemp().pixel(155, 25), qRgb(200, 100, 0));
    // The canvas never received the pressed picture, so showing it again wipes that picture off
    // the surface.
    form->display().showBackBuffer();
    EXPECT_NE(surface(55, 25).rgb(), qRgb(200, 100, 0));
}

TEST_F(FormMainTest, LeavingThePageSurfaceTakesTheHoverBack) {
    buildStandardBook();
    open();
    // The hover is set up by hand: object 0 under the pointer and its strip timer running.
    form->context().hoveredObject = 0;
    c().timerMoveAnimate->start();
    c().pictureMain->mouseLeft();
    EXPECT_EQ(neighbours.calls.last(), QStringLiteral("mouseOver -1 0"));
    // An index of -1 means that no object is hovered; 0 would still name the first one.
    EXPECT_EQ(form->context().hoveredObject, -1);
    EXPECT_FALSE(c().timerMoveAnimate->isActive());
}

TEST_F(FormMainTest, ClosingUnloadsInOrder) {
    buildStandardBook();
    open();
    // Calls recorded while opening are dropped, so the list compared below holds just those of
    // closing.
    neighbours.calls.clear();
    form->close();
    EXPECT_FALSE(form->context().pageWindowPrepared);
    // The whole list is compared, so an extra, missing or reordered call fails the test.
    EXPECT_EQ(neighbours.calls, (QStringList{"closePageAudio", "unloadMessagePopups", "unloadSupportWindows",
                                             "pageWindowClosed"}));
    EXPECT_TRUE(QFile::exists(workspace.filePath(QStringLiteral("program/Res/default/param1.def"))));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(c().timerAnimation->isActive());

    // Opened again by a book button, the window prepares itself anew.
    neighbours.calls.clear();
    core::appState().book.unitCode = QStringLiteral("UAA");
    core::appState().book.currentLessonPart = 1;
    form->showForCurrentBook();
    EXPECT_TRUE(form->context().pageWindowPrepared);
    EXPECT_EQ(pageCode(), QStringLiteral("D0UAAq01"));
    EXPECT_EQ(tabs(), (QStringList{"Start"}));
    // The controls of the design show again, the exit button among them.
    EXPECT_TRUE(c().buttonControl.at(0)->isVisible());
    // Qt holds back deleteLater() until control returns to a suitable event loop. Forcing those
    // deletions here shows that the buttons checked next are not among the objects waiting to be
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(c().buttonUnitnavigator.at(2), nullptr);
    EXPECT_EQ(c().buttonUnitnavigator.at(2)->parentWidget(), form.get());
    EXPECT_FALSE(c().cmdTab.at(0)->size().isEmpty());
    // The click proves that the button still works after reopening, not merely that it exists: it
    // leads from the start page to unit 1.
    click(c().buttonUnitnavigator.at(2));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L01"));
    EXPECT_EQ(pageButtons(), 3);
}

TEST_F(FormMainTest, ASecondLoadOpensNoPage) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    const QSize size = form->size();
    // Loading again keeps the page and the window size but empties the history, whose position
    // becomes -1.
    form->formLoad();
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_EQ(form->context().history.position(), -1);
    EXPECT_EQ(form->size(), size);
    // The code is given with its extension, yet the history records it without. It is the sole
    // entry because the second load dropped the earlier ones.
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U02L01.jpg"), 0, 0, true);
    EXPECT_EQ(form->context().history.entries(), (QStringList{"D0U02L01"}));
}

TEST(ToolPanelDragTest, ThePanelDragStartsRightOfItsLeftEdge) {
    player::ToolPanelDrag drag;
    EXPECT_EQ(drag.move({10, 10}), std::nullopt);
    drag.press({0, 30});
    // A press at x = 0 is ignored, so a move after it gives no offset, just as with no press at
    // all.
    EXPECT_EQ(drag.move({10, 10}), std::nullopt);
    drag.press({5, 30});
    // The result is the distance from the press point: (12, 20) less (5, 30) is (7, -10).
    EXPECT_EQ(drag.move({12, 20}), QPoint(7, -10));
    drag.release();
    EXPECT_EQ(drag.move({12, 20}), std::nullopt);
}

}  // namespace
