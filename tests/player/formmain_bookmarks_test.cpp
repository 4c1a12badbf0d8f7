// The page window's bookmark controls and the bookmark lists' way back to a page.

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

// One bookmark is followed through the window: D0U01L02 is stored before the window opens, the
// first page must show the unmarked state, the jump to D0U01L02 must flip both the property and
// the picture, and a click on the mark must bring up the name box.
TEST_F(FormMainTest, BookmarkIconAndNameBox) {
    bookmarks = std::make_unique<coursedata::Bookmarks>(*paths, [] {
        return coursedata::BookmarkFileNames{QStringLiteral("Book.tag"), QStringLiteral("BookDates.tag")};
    });
    workspace.makeFolder(QStringLiteral("disc/123.tzh/default"));
    // An empty path would leave the store without a file for the bookmark, so the test ends here
    // instead of failing later on the icon.
    ASSERT_FALSE(bookmarks->bookmarkFilePath().isEmpty());
    bookmarks->addBookmark(QStringLiteral("D0U01L02"), QStringLiteral("Boxes"), false);
    buildStandardBook();
    open();
    EXPECT_FALSE(c().imageTag->property("bookmarked").toBool());
    // QImage's == also compares the pixel format, so both sides are brought to ARGB32 first; equal
    // pixels in two formats would otherwise count as different.
    const auto showsIcon = [this](const char* name) {
        const QImage::Format format = QImage::Format_ARGB32;
        return c().imageTag->pixmap().toImage().convertToFormat(format) ==
               player::programIcon(QString::fromLatin1(name)).convertToFormat(format);
    };
    EXPECT_TRUE(showsIcon("Attach.gif"));
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    EXPECT_TRUE(c().imageTag->property("bookmarked").toBool());
    EXPECT_TRUE(showsIcon("AttachOk.gif"));
    QTest::mouseClick(c().imageTag, Qt::LeftButton);
    // The whole list is compared, so a dialog opened by an earlier step would fail here too.
    EXPECT_EQ(dialogs, (QStringList{"Input Text"}));
}

// The bookmark mark and "Show Tags" are offered only where the learner's bookmarks are kept:
// with a bookmark store, in an edition that names a bookmark file.
TEST_F(FormMainTest, TheBookmarkControlsShowWhereBookmarksAreKept) {
    buildStandardBook();
    struct Case {
        bool store;
        const char* bookmarkFile;
        bool shown;
    };
    // Each condition is missing once, then both hold: {true, ""} makes a store whose file name is
    // empty, and the controls must stay away just as they do with no store.
    for (const Case& k :
         {Case{false, "Book.tag", false}, Case{true, "", false}, Case{true, "Book.tag", true}}) {
        SCOPED_TRACE(testing::Message() << "store " << k.store << ", file \"" << k.bookmarkFile << '"');
        // The store's callback copies these names, since the store lives in the fixture and
        // outlasts this pass of the loop.
        const coursedata::BookmarkFileNames fileNames{QString::fromLatin1(k.bookmarkFile), QString()};
        bookmarks =
            k.store ? std::make_unique<coursedata::Bookmarks>(*paths, [fileNames] { return fileNames; }) : nullptr;
        open();
        EXPECT_EQ(c().imageTag->isVisible(), k.shown);
        EXPECT_EQ(c().cmdShowTags->isVisible(), k.shown);
        // The window goes before the next pass replaces the store it was opened with.
        form.reset();
    }
}

// The bookmark list's go-to, through the page window's opener: the start page opens the
// bookmark's book, then the window loads again (no first page of its own) and opens the page.
TEST_F(FormMainTest, TheBookmarkListsGoToLoadsTheWindowAgainAndOpensThePage) {
    buildStandardBook();
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    quietparts::objectActions(services);
    player::PageWindowOpener opener(services, neighbours.neighbours());
    const coursedata::BookmarkLaunch launch{0, coursedata::BookmarkLaunch::Menu::Parts, 1};
    opener.openBookmarkedPage(launch, QStringLiteral("D0U01L02"));
    EXPECT_TRUE(neighbours.calls.isEmpty()) << "no book was open";

    opener.showPageWindow();
    // The reference is used again after the go-to, so the test counts on the same window object
    // loading anew, not on a second one.
    FormMain& window = *opener.pageWindow();
    window.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    // Dropping the calls made so far lets mid(0, 2) below start at the go-to's own: the book
    // first, then the window's load.
    neighbours.calls.clear();
    opener.openBookmarkedPage(launch, QStringLiteral("D0U02L01"));
    EXPECT_EQ(neighbours.calls.mid(0, 2), (QStringList{"openBookmarkedBook 0 1", "loadFormPopUp"}));
    EXPECT_EQ(window.context().currentPageCode, QStringLiteral("D0U02L01"));
    // D0U01L01, visited before the go-to, must be gone from the history.
    EXPECT_EQ(window.context().history.entries(), (QStringList{"D0U02L01"}));
}

}  // namespace
