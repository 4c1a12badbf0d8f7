// The about window: its look by edition and pack, the team members' information pictures on
// hover, and what closes it.
#include "launcher/about/formabout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "launcher/windows/startpagewindows.h"
#include "launcherfixture.h"
#include "platform/winlib/resourcelibrary.h"
#include "skins/button/button.h"
#include "startpages/startpagelibrary.h"

namespace {

using launcher::AboutLook;
using launcher::FormAbout;

// Differs from the 800x600 that the window has without a background, so a size check also tells
// whether the bitmap was used.
const QSize kAboutBackground(760, 430);

// Every member bitmap of both skins ("_Up" and "_Down"), the information pictures and the
// background, each in a colour of its own name.
class FormAboutTest : public launchertest::LauncherFixture {
protected:
    // Sets the global edition state and puts an opened resource library beside it, so it has to
    // run before the FormAbout that is to read them is built. With withPictures false the library
    // still opens but holds none of the about window's names. A failed ASSERT here leaves this
    // helper alone; the calling test goes on.
    void useEdition(qint32 edition, qint16 pack, bool withPictures = true) {
        core::appState().edition.editionId = edition;
        core::appState().edition.packNumber = pack;
        testsupport::FixtureLibrary library;
        if (withPictures) {
            library.addPicture(
                QStringLiteral("about_background"),
                testsupport::solidImage(kAboutBackground.width(), kAboutBackground.height(),
                                        launchertest::colourOf(QStringLiteral("about_background"))));
            // The two skins share most of these stems, so one list serves both. The spelling
            // differs in case from some expectations: the hover test looks for "brisco_About"
            // where "Brisco_About" is stored, which matches only as long as colourOf() gives both
            // spellings one colour.
            for (const char* stem : {"Dorvan", "Tormel", "Brisco", "ostadGaldric", "pendrast", "lutrove",
                                     "quenyra", "sorvint"}) {
                const QSize size = launchertest::sizeOfStem(QString::fromLatin1(stem));
                for (const char* suffix : {"_Up", "_Down"}) {
                    const QString name = QString::fromLatin1(stem) + QString::fromLatin1(suffix);
                    library.addPicture(name, testsupport::solidImage(size.width(), size.height(),
                                                                     launchertest::colourOf(name)));
                }
                // The information pictures have the 549x215 size that the placement test expects
                // of the information area.
                const QString info = QString::fromLatin1(stem) + QStringLiteral("_About");
                library.addPicture(info, testsupport::solidImage(549, 215, launchertest::colourOf(info)));
            }
        } else {
            library.addPicture(QStringLiteral("unrelated"), testsupport::solidImage(2, 2, 0xFF000000));
        }
        core::appState().edition.resourceDllHandle =
            library.open(workspace.filePath(QStringLiteral("about.dll")));
        ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
    }

    // One pixel is enough because the fixture pictures are a single solid colour. A null image
    // gives 0, which lets a test compare "no picture" like any other colour.
    static QRgb colourAt(const QImage& image) { return image.isNull() ? 0 : image.pixel(0, 0); }

    // Counts with isVisibleTo() rather than isVisible(): the look test never shows its window, and
    // a child of a hidden window is not visible in the plain sense even when it would appear with
    // its parent.
    static int visibleButtons(const FormAbout& window) {
        int n = 0;
        for (const skins::Button* button : window.myButtons())
            n += button->isVisibleTo(&window) ? 1 : 0;
        return n;
    }
};

// Loads a window for each pair and checks the look together with what follows from it: the number
// of members, the Flash area, the window's size and its background.
TEST_F(FormAboutTest, TheLookFollowsTheEditionAndPack) {
    struct Row {
        qint32 edition;
        qint16 pack;
        AboutLook look;
        int members;
    };
    // Pack and edition both count. Edition 10 goes from Plain at pack 4 to FlashArea at pack 5 and
    // Relvano at packs 6 and 11, while edition 26 is FlashArea at pack 5 but Mirelund at pack 0.
    // Mirelund has seven members where Relvano has eight.
    const Row rows[] = {
        {1, 0, AboutLook::Plain, 0},      {10, 4, AboutLook::Plain, 0},     {10, 5, AboutLook::FlashArea, 0},
        {19, 5, AboutLook::FlashArea, 0}, {26, 5, AboutLook::FlashArea, 0}, {10, 6, AboutLook::Relvano, 8},
        {10, 11, AboutLook::Relvano, 8},  {24, 0, AboutLook::Relvano, 8},   {25, 0, AboutLook::Relvano, 8},
        {27, 0, AboutLook::Relvano, 8},   {26, 0, AboutLook::Mirelund, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "edition " << row.edition << " pack " << row.pack);
        useEdition(row.edition, row.pack);
        FormAbout window(messages);
        window.formLoad();
        EXPECT_EQ(window.look(), row.look);
        EXPECT_EQ(visibleButtons(window), row.members);
        // The information area starts hidden in all the looks; it takes a hover to bring it up.
        EXPECT_FALSE(window.pictureInfo().isVisibleTo(&window));
        const bool flash = row.look == AboutLook::FlashArea;
        EXPECT_EQ(window.shockwaveFlash1().isVisibleTo(&window), flash);
        // The library holds the background in these rows too, but the FlashArea look doesn't take
        // it: the window stays at 800x600 and its picture reads as 0. The other looks, Plain
        // included, shrink the window to the bitmap's 760x430.
        EXPECT_EQ(window.size(), flash ? QSize(800, 600) : kAboutBackground);
        EXPECT_EQ(colourAt(window.picture()),
                  flash ? 0u : launchertest::colourOf(QStringLiteral("about_background")));
    }
}

// Each member wears its stem's "_Up" at rest and its "_Down" under the pointer and pressed, at
// its place; the information area sits where its skin puts it.
TEST_F(FormAboutTest, TheMembersStandWhereTheirSkinPutsThem) {
    // The index is the position in myButtons(), and both places are in window coordinates.
    struct Row {
        qint32 edition;
        int index;
        const char* stem;
        QPoint place;
        QPoint infoPlace;
    };
    // An index means a different member in each skin: "ostadGaldric" is element 3 in edition 10
    // but element 5 in edition 26, and "lutrove" moves from 5 to 4. The information area also sits
    // one pixel higher in edition 26, at 188 instead of 189.
    const Row rows[] = {
        {10, 0, "Dorvan", {576, 38}, {173, 189}},       {10, 3, "ostadGaldric", {10, 38}, {173, 189}},
        {10, 5, "lutrove", {124, 38}, {173, 189}},      {10, 7, "sorvint", {10, 378}, {173, 189}},
        {26, 2, "quenyra", {464, 38}, {173, 188}},      {26, 4, "lutrove", {238, 38}, {173, 188}},
        {26, 5, "ostadGaldric", {123, 38}, {173, 188}}, {26, 6, "sorvint", {10, 378}, {173, 188}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "edition " << row.edition << " element " << row.index);
        // Edition 10 needs pack 6 to get the Relvano look, since at pack 0 it would not be the
        // row's skin; edition 26 needs a pack other than 5 to get Mirelund.
        useEdition(row.edition, row.edition == 10 ? 6 : 0);
        FormAbout window(messages);
        window.formLoad();
        const skins::Button& button = *window.myButtons().at(static_cast<std::size_t>(row.index));
        const QString stem = QString::fromLatin1(row.stem);
        EXPECT_EQ(button.pos(), row.place);
        // The stems have sizes of their own, so this shows that a button takes its size from its
        // bitmap.
        EXPECT_EQ(button.size(), launchertest::sizeOfStem(stem));
        EXPECT_EQ(colourAt(button.picture()), launchertest::colourOf(stem + QStringLiteral("_Up")));
        EXPECT_EQ(colourAt(button.pictureMove()), launchertest::colourOf(stem + QStringLiteral("_Down")));
        EXPECT_EQ(colourAt(button.pictureDown()), launchertest::colourOf(stem + QStringLiteral("_Down")));
        EXPECT_EQ(window.pictureInfo().geometry(), QRect(row.infoPlace, QSize(549, 215)));
    }
}

// A move over a member shows its information picture from its skin's column; leaving hides it,
// and moving straight to another member shows the other's.
TEST_F(FormAboutTest, HoverShowsTheMembersInformationPicture) {
    struct Row {
        qint32 edition;
        qint16 pack;
        int first;
        const char* firstInfo;
        int second;
        const char* secondInfo;
    };
    // The indexes again belong to the skin of the row. The middle row goes from the last element,
    // 7, back to element 0.
    const Row rows[] = {
        {10, 6, 2, "brisco_About", 3, "ostadgaldric_About"},
        {24, 0, 7, "sorvint_About", 0, "Dorvan_About"},
        {26, 0, 2, "quenyra_About", 5, "ostadgaldric_About"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "edition " << row.edition);
        useEdition(row.edition, row.pack);
        FormAbout window(messages);
        window.formLoad();
        // The checks below use isVisible(), which needs a window that is really shown.
        window.show();
        // Sends the move straight to the button, without a real pointer. The local point (3, 3)
        // lies inside the member and is mapped to the global position the event also carries.
        // sendEvent() returns after the event was handled, so the result can be checked at once.
        const auto moveOver = [&](int index) {
            skins::Button* button = window.myButtons().at(static_cast<std::size_t>(index));
            QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), button->mapToGlobal(QPointF(3, 3)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &move);
        };
        moveOver(row.first);
        EXPECT_TRUE(window.pictureInfo().isVisible());
        EXPECT_EQ(colourAt(window.pictureInfo().picture()),
                  launchertest::colourOf(QString::fromLatin1(row.firstInfo)));
        // No mouseMoveOut() comes between the two moves, so the second picture has to replace the
        // first by itself.
        moveOver(row.second);
        EXPECT_EQ(colourAt(window.pictureInfo().picture()),
                  launchertest::colourOf(QString::fromLatin1(row.secondInfo)));
        // Emits the button's signal directly in place of a leave event. The hiding is checked on
        // the next line without running the event loop.
        emit window.myButtons().at(static_cast<std::size_t>(row.second))->mouseMoveOut();
        EXPECT_FALSE(window.pictureInfo().isVisible());
        window.unload();
    }
}

// Clicks one member per row and checks whether the window is unloaded by it.
TEST_F(FormAboutTest, AMemberClosesTheWindowOnlyWhereTheTableSays) {
    struct Row {
        qint32 edition;
        qint16 pack;
        int index;
        bool closes;
    };
    // In these rows elements 0 and 1 close the window in editions 24, 25 and 26 at pack 0, but not
    // in edition 10 at packs 6, 7 and 11. Element 6 closes it in neither edition 26 nor 27.
    const Row rows[] = {
        {26, 0, 0, true},  {26, 0, 1, true},   {26, 0, 2, false}, {26, 0, 6, false}, {10, 6, 0, false},
        {10, 7, 1, false}, {10, 11, 0, false}, {24, 0, 0, true},  {25, 0, 1, true},  {27, 0, 6, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "edition " << row.edition << " pack " << row.pack << " element " << row.index);
        useEdition(row.edition, row.pack);
        FormAbout window(messages);
        window.formLoad();
        window.show();
        // A left click on the bare window closes it in edition 10, pack 6, so a row that expects
        // false there also shows that the member keeps the click and doesn't hand it on to the
        // window.
        QTest::mouseClick(window.myButtons().at(static_cast<std::size_t>(row.index)), Qt::LeftButton,
                          Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(window.isUnloaded(), row.closes);
        // In the rows that close, this runs on a window that is already unloaded, so unload() has
        // to bear a second call.
        window.unload();
    }
}

// A left click on the window and Esc close it; the Flash area takes the click and does nothing;
// Ctrl + right click shows the rights notice in edition 10, pack 4 alone.
TEST_F(FormAboutTest, ClicksAndKeysOnTheWindow) {
    enum class Gesture { LeftClick, RightClick, CtrlRightClick, ShiftCtrlRightClick, Escape, Enter };
    struct Row {
        qint32 edition;
        qint16 pack;
        Gesture gesture;
        bool closes;
        bool notice;
    };
    // The notice needs Ctrl exactly: adding Shift or leaving Ctrl out gives nothing, and so does
    // the same gesture at pack 6. In pack 5 the left click is swallowed by the Flash area, yet Esc
    // still closes the window.
    const Row rows[] = {
        {1, 0, Gesture::LeftClick, true, false},        {1, 0, Gesture::Escape, true, false},
        {1, 0, Gesture::Enter, false, false},           {1, 0, Gesture::RightClick, false, false},
        {1, 0, Gesture::CtrlRightClick, false, false},  {10, 4, Gesture::CtrlRightClick, false, true},
        {10, 4, Gesture::RightClick, false, false},     {10, 4, Gesture::ShiftCtrlRightClick, false, false},
        {10, 6, Gesture::CtrlRightClick, false, false}, {10, 6, Gesture::LeftClick, true, false},
        {10, 5, Gesture::LeftClick, false, false},      {10, 5, Gesture::Escape, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "edition " << row.edition << " pack " << row.pack << " gesture "
                                        << static_cast<int>(row.gesture));
        useEdition(row.edition, row.pack);
        // The message recorder belongs to the fixture and lasts through all rows; without this a
        // notice from an earlier row would be counted in the next.
        messages.shown.clear();
        FormAbout window(messages);
        window.formLoad();
        window.show();
        // Away from the members and the information area; in pack 5 the Flash area lies there.
        const QPoint spot(700, 300);
        // QTest delivers a click to the widget it is given and does no hit test of its own, so the
        // child under the spot has to be looked up first. childAt() gives null where the window
        // itself lies bare, and then the window is the target.
        QWidget* target = window.childAt(spot) != nullptr ? window.childAt(spot) : &window;
        // The click position is relative to the target; for the window itself it stays (700, 300).
        const QPoint at = target->mapFrom(&window, spot);
        switch (row.gesture) {
            case Gesture::LeftClick: QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at); break;
            case Gesture::RightClick: QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at); break;
            case Gesture::CtrlRightClick:
                QTest::mouseClick(target, Qt::RightButton, Qt::ControlModifier, at);
                break;
            case Gesture::ShiftCtrlRightClick:
                QTest::mouseClick(target, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, at);
                break;
            // Keys go to the window whatever lies under the spot, which is why Esc works in pack 5
            // as well.
            case Gesture::Escape: QTest::keyClick(&window, Qt::Key_Escape); break;
            case Gesture::Enter: QTest::keyClick(&window, Qt::Key_Return); break;
        }
        EXPECT_EQ(window.isUnloaded(), row.closes);
        if (row.notice) {
            // An ASSERT, because the lines below read the first entry.
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_FALSE(messages.shown[0].plain);
            EXPECT_EQ(messages.shown[0].text, FormAbout::rightsNotice());
            EXPECT_EQ(messages.shown[0].buttonsOrStyle, 1);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        window.unload();
    }
}

// Without its bitmaps the window keeps its design size, its members stay blank and it still
// shows an (empty) information area and closes.
TEST_F(FormAboutTest, MissingBitmapsLeaveEmptyPicturesAndAUsableWindow) {
    // Edition 10, pack 6 still selects the Relvano look with its eight members; the look doesn't
    // depend on which bitmaps the library has.
    useEdition(10, 6, false);
    FormAbout window(messages);
    window.formLoad();
    window.show();
    EXPECT_EQ(window.size(), QSize(800, 600));
    ASSERT_EQ(window.myButtons().size(), 8u);
    EXPECT_TRUE(window.myButtons()[0]->picture().isNull());
    // Calls the hover handler itself, so the test doesn't depend on a blank member having an area
    // to point at.
    window.myButtonsMouseMove(1);
    EXPECT_TRUE(window.pictureInfo().isVisible());
    EXPECT_TRUE(window.pictureInfo().picture().isNull());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isUnloaded());
}

// The start page's About opens the window modally and returns once it closes; each opening
// dresses a window afresh.
TEST_F(FormAboutTest, TheStartPagesAboutOpensTheWindowModally) {
    useEdition(26, 0);
    // The local variable hides the fixture's member of the same name, and its name is already in
    // scope inside its own initializer, so this-> is needed to pass the fixture's object.
    launcher::StartPageWindows windows({*settings, messages, this->windows, volumes, {}, {}, {}});
    int opened = 0;
    // Runs while the window is up. It has to close the window, as showFormAbout() returns only
    // after that; element 1 is one of the members that do so in edition 26.
    windows.setShownHook([&](QWidget& shown) {
        auto* about = qobject_cast<FormAbout*>(&shown);
        ASSERT_NE(about, nullptr);
        ++opened;
        EXPECT_EQ(about->myButtons().size(), 7u);
        QTest::mouseClick(about->myButtons().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    });
    windows.showFormAbout();
    windows.showFormAbout();
    // Two openings counted here mean that both calls came back.
    EXPECT_EQ(opened, 2);
}

}  // namespace
