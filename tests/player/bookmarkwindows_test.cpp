/*
 * Drives the bookmark name box and the bookmark list through their child widgets, found by object
 * name, and checks what comes out in the widgets, in the message boxes and in the bookmark files
 * read back afterwards. The tests build their windows on the bookmarks object the base fixture
 * provides, with a fake that records message boxes and gives scripted answers. The list window
 * also gets a fake host that records which pages it was asked to open. A list shows the records as
 * they were when it last read them, so the order of adding, deleting and constructing matters in
 * these tests.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <optional>

#include "coursedata/bookmarkfixture.h"
#include "player/bookmarks/bookmarklisthost.h"
#include "player/bookmarks/forminputtext.h"
#include "player/bookmarks/formtaglist.h"
#include "support/bookstate.h"
#include "support/fakemessageboxes.h"
#include "support/folderlockholder.h"
#include "support/refusingdisk.h"

namespace {

// Stands in for the window that opens a bookmarked page. Every request is kept in order with both
// its arguments, so a test can check how often a page was opened as well as which one.
struct FakeHost : player::BookmarkListHost {
    void openBookmarkedPage(const coursedata::BookmarkLaunch& launch, const QString& pageFile) override {
        opened.emplace_back(launch, pageFile);
    }
    std::vector<std::pair<coursedata::BookmarkLaunch, QString>> opened;
};

class BookmarkWindows : public BookmarkFixture {
protected:
    // The base fixture is set up first; the page-code layout and the one lesson part are then laid
    // over the shared book state. The part is titled "Lesson", the text the list test expects in
    // its session column.
    void SetUp() override {
        BookmarkFixture::SetUp();
        auto& book = core::appState().book;
        testsupport::setPageCodeLayout(book);
        book.lessonParts = {testsupport::lessonPart("", "L", "Lesson")};
    }

    // Looks a widget up by its object name, so renaming a widget in a form breaks these tests. The
    // check is an EXPECT because a fatal ASSERT needs a function that returns void; after a miss
    // the caller therefore still receives null.
    template <typename T>
    static T* child(QWidget& window, const char* name) {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Collects the name column from the top row down, so one comparison checks which bookmarks are
    // listed and also their order.
    static QStringList namesShown(QTreeWidget* list) {
        QStringList names;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            names << list->topLevelItem(r)->text(coursedata::ColumnName);
        return names;
    }

    // Both fakes are handed to the windows by reference and live as long as the test, longer than
    // the windows built inside its body.
    testsupport::FakeMessageBoxes messages;
    FakeHost host;
};

TEST_F(BookmarkWindows, NameBoxStoresOrAsks) {
    player::FormInputText box(*bookmarks, messages);
    box.setPageCode(QStringLiteral("D0U01L01"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Input Text"));
    auto* textName = child<QLineEdit>(box, "TextName");
    auto* ok = child<QPushButton>(box, "CmdOk");

    // Three blanks count as no name. The box then still has result Rejected, which is what a
    // QDialog holds before anything closes it, so this shows that the press on OK did not accept.
    textName->setText(QStringLiteral("   "));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(messages.count(QStringLiteral("Please enter a name")), 1);
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_TRUE(bookmarks->readBookmarks().empty());

    textName->setText(QStringLiteral("My page"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    // The stored name is trimmed before comparing, so blanks around it do not decide the test.
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L01")).trimmed(), QStringLiteral("My page"));
}

// A name the bookmark file cannot hold is refused with its reason and the box stays open, so
// the learner can change it; a Persian name is stored.
TEST_F(BookmarkWindows, NameBoxRefusesANameTheFileCannotHold) {
    player::FormInputText box(*bookmarks, messages);
    box.setPageCode(QStringLiteral("D0U01L01"));
    auto* textName = child<QLineEdit>(box, "TextName");
    auto* ok = child<QPushButton>(box, "CmdOk");

    textName->setText(QStringLiteral("Page \u4E2D"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // Fatal, because the next line reads the first message and would index an empty list without
    // it.
    ASSERT_EQ(messages.shown.size(), 1u);
    // The expected text is asked from Bookmarks itself, so the box has to pass on the reason for
    // exactly the name typed, and rewording the reason does not break this test.
    EXPECT_EQ(messages.shown[0].text, coursedata::Bookmarks::nameRefusal(textName->text()));
    EXPECT_NE(box.result(), QDialog::Accepted);
    EXPECT_TRUE(bookmarks->readBookmarks().empty());

    textName->setText(QStringLiteral("درس اول"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L01")).trimmed(), QStringLiteral("درس اول"));
}

TEST_F(BookmarkWindows, NameBoxRenamesAnExistingBookmark) {
    bookmarks->addBookmark(QStringLiteral("D0U01L01"), QStringLiteral("Old"), false);
    player::FormInputText box(*bookmarks, messages);
    box.setPageCode(QStringLiteral("D0U01L01"));
    // The name is given with three trailing blanks and must appear as "Old", so that the learner
    // does not edit after invisible blanks.
    box.setBookmarkName(QStringLiteral("Old   "));
    auto* textName = child<QLineEdit>(box, "TextName");
    EXPECT_EQ(textName->text(), QStringLiteral("Old"));
    textName->setText(QStringLiteral("New"));
    QTest::mouseClick(child<QPushButton>(box, "CmdOk"), Qt::LeftButton);
    // Still one record: confirming the box for a page that already has a bookmark replaces its
    // name instead of appending a second record.
    ASSERT_EQ(bookmarks->readBookmarks().size(), 1u);
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L01")).trimmed(), QStringLiteral("New"));

    // Cancel is tried on a page without a bookmark, where a stored name would raise the count from
    // 1 to 2.
    player::FormInputText cancelled(*bookmarks, messages);
    cancelled.setPageCode(QStringLiteral("D0U01L02"));
    child<QLineEdit>(cancelled, "TextName")->setText(QStringLiteral("x"));
    QTest::mouseClick(child<QPushButton>(cancelled, "CmdCancel"), Qt::LeftButton);
    EXPECT_EQ(bookmarks->readBookmarks().size(), 1u);
}

TEST_F(BookmarkWindows, ListShowsFindsAndSorts) {
    bookmarks->addBookmark(QStringLiteral("D0U02L01"), QStringLiteral("Verbs"), false);
    bookmarks->addBookmark(QStringLiteral("D0U01L03"), QStringLiteral("Gone"), false);
    bookmarks->addBookmark(QStringLiteral("D1U01L02"), QStringLiteral("Adjectives"), false);
    // Record numbers start at 1, so this deletes "Gone", the middle one of three. The gap it
    // leaves is what makes row positions and record numbers differ below.
    deleteRecord(2);

    player::FormTagList list(*bookmarks, messages, host);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("TagList"));
    auto* view = child<QTreeWidget>(list, "ListView1");
    ASSERT_EQ(view->topLevelItemCount(), 2);
    // Before any sorting the rows follow the order of the file, not the alphabet.
    EXPECT_EQ(namesShown(view), (QStringList{"Verbs", "Adjectives"}));
    EXPECT_EQ(view->headerItem()->text(coursedata::ColumnName), QStringLiteral("Bookmark Name"));
    EXPECT_EQ(view->topLevelItem(0)->text(coursedata::ColumnSession), QStringLiteral("Lesson"));
    EXPECT_EQ(view->topLevelItem(0)->text(coursedata::ColumnDate), QStringLiteral("1403/03/12"));
    // Row 1 is "Adjectives", the third record in the file. A row has to carry its own record
    // number, since counting rows would give 2 and point at the deleted one.
    EXPECT_EQ(player::FormTagList::recordNumberOf(view->topLevelItem(1)), 3);

    // A click on a column header sorts by that column, ascending.
    view->header()->sectionClicked(coursedata::ColumnName);
    EXPECT_EQ(namesShown(view), (QStringList{"Adjectives", "Verbs"}));

    auto* find = child<QPushButton>(list, "CmdFind");
    // The lower-case "verb" has to find "Verbs", so the search ignores case and accepts a part of
    // the name.
    child<QLineEdit>(list, "Text1")->setText(QStringLiteral("verb"));
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_EQ(view->currentItem()->text(coursedata::ColumnName), QStringLiteral("Verbs"));

    // "D1" occurs in the page code D1U01L02 but in neither name, so it tells the two kinds of
    // search apart.
    child<QLineEdit>(list, "Text1")->setText(QStringLiteral("D1"));
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_EQ(messages.count(QStringLiteral("No match found")), 1);  // not in the name column
    // With the other search type chosen, the same text and the same button find the row the name
    // search missed.
    child<QRadioButton>(list, "OptionSearchType1")->setChecked(true);
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_EQ(view->currentItem()->text(coursedata::ColumnName), QStringLiteral("Adjectives"));
}

TEST_F(BookmarkWindows, DeleteAsksFirst) {
    bookmarks->addBookmark(QStringLiteral("D0U01L01"), QStringLiteral("One"), false);
    bookmarks->addBookmark(QStringLiteral("D0U01L02"), QStringLiteral("Two"), false);
    player::FormTagList list(*bookmarks, messages, host);
    auto* view = child<QTreeWidget>(list, "ListView1");
    auto* remove = child<QPushButton>(list, "CmdDelete");
    // The second row is chosen so that deleting the wrong one, for instance the first, would show.
    view->setCurrentItem(view->topLevelItem(1));

    messages.answers = {2};  // the close button
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Are you sure you want to delete?"));
    // The question is asked with button value 4, and the answers scripted below are the numbers of
    // the button pressed: 1 deletes, 2 leaves the list as it was.
    EXPECT_EQ(messages.shown[0].buttonsOrStyle, 4);
    EXPECT_EQ(view->topLevelItemCount(), 2);

    messages.answers = {1};
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(namesShown(view), QStringList{"One"});
    // Deleting only marks the record. It stays in the file at index 1, so the records after a
    // deleted one keep their numbers.
    EXPECT_TRUE(bookmarks->readBookmarks()[1].record.deleted);

    view->setCurrentItem(view->topLevelItem(0));
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(view->topLevelItemCount(), 0);
    // The list is empty now, so there is no current row, and the button asks the learner to select
    // a bookmark. The count of 1 also shows that the earlier presses did not ask for it.
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(messages.count(QStringLiteral("Please select a bookmark")), 1);
}

// The list deletes the bookmark the learner chose, not whatever took its slot since the list was
// read: here another program deleted "Beta" and added "Gamma", which took Beta's free slot. The
// file stays as that program left it, and the list shows it so.
TEST_F(BookmarkWindows, DeleteRemovesTheChosenBookmarkNotTheOneInItsSlotNow) {
    bookmarks->addBookmark(QStringLiteral("D0U01L01"), QStringLiteral("Alpha"), false);
    bookmarks->addBookmark(QStringLiteral("D0U01L02"), QStringLiteral("Beta"), false);
    player::FormTagList list(*bookmarks, messages, host);
    auto* view = child<QTreeWidget>(list, "ListView1");
    ASSERT_EQ(namesShown(view), (QStringList{"Alpha", "Beta"}));
    // Beta is chosen while the list still matches the file; the changes below happen behind the
    // open window.
    view->setCurrentItem(view->topLevelItem(1));

    deleteRecord(2);
    // The test depends on Gamma landing in Beta's slot. Had it been appended, the chosen record
    // number would not lead to a different bookmark, hence the fatal check.
    ASSERT_EQ(bookmarks->addBookmark(QStringLiteral("D0U03L01"), QStringLiteral("Gamma"), false).slot,
              coursedata::AddedBookmark::Slot::Reused);
    // The raw bytes are kept, so that even a changed flag or date in a record would be noticed,
    // not just a changed name.
    const QByteArray before = tagFile();

    messages.answers = {1};
    QTest::mouseClick(child<QPushButton>(list, "CmdDelete"), Qt::LeftButton);
    EXPECT_EQ(tagFile(), before);
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U03L01")).trimmed(), QStringLiteral("Gamma"));
    // The press on delete also read the file again: the stale Beta row is gone and Gamma stands in
    // its place, though the window was not rebuilt.
    EXPECT_EQ(namesShown(view), (QStringList{"Alpha", "Gamma"}));

    // The row as it is now is deleted.
    view->setCurrentItem(view->topLevelItem(1));
    messages.answers = {1};
    QTest::mouseClick(child<QPushButton>(list, "CmdDelete"), Qt::LeftButton);
    // Slot 2, index 1 here, now holds Gamma. This time the row and the record agree, so the same
    // button deletes it.
    EXPECT_TRUE(bookmarks->readBookmarks()[1].record.deleted);
    EXPECT_EQ(namesShown(view), QStringList{"Alpha"});
}

TEST_F(BookmarkWindows, GotoOpensThePageAndRecordsAVisit) {
    bookmarks->addBookmark(QStringLiteral("D2U06L01"), QStringLiteral("Target"), false);
    player::FormTagList list(*bookmarks, messages, host);
    auto* view = child<QTreeWidget>(list, "ListView1");
    // The test selects no row first, so the list itself has to offer its only bookmark as the
    // current one.
    QTest::mouseClick(child<QPushButton>(list, "Cmdgoto"), Qt::LeftButton);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0].first, (coursedata::BookmarkLaunch{2, coursedata::BookmarkLaunch::Menu::Parts, 2}));
    EXPECT_EQ(host.opened[0].second, QStringLiteral("D2U06L01"));
    // One visit adds 25 bytes to the visit file. The double click below brings it to 50, so visits
    // are appended rather than overwritten.
    EXPECT_EQ(workspace.readFile(kVisitFile).size(), 25);

    // A double click on a row does the same.
    emit view->itemDoubleClicked(view->topLevelItem(0), 1);
    EXPECT_EQ(host.opened.size(), 2u);
    EXPECT_EQ(workspace.readFile(kVisitFile).size(), 50);
}

// A bookmark or a visit that cannot be saved says so in the program's box, naming the learner's
// folder once and why in the learner's words, and the files stay as they were: on a folder
// another program holds, a full disk and a read-only one. The name box stays open with the name
// typed; the list shows what it showed.
TEST_F(BookmarkWindows, ABookmarkThatCannotBeSavedSaysSoAndChangesNothing) {
    enum class Refusal { HeldByAnotherProgram, FullDisk, ReadOnlyDisk };
    const struct {
        Refusal refusal;
        const char* why;
    } rows[] = {
        {Refusal::HeldByAnotherProgram, "another program is writing in it just now"},
        {Refusal::FullDisk, "the disk is full"},
        {Refusal::ReadOnlyDisk, "the folder is read-only"},
    };
    for (const auto& row : rows) {
        // Each row gets a disk of its own, declared inside the loop, so one kind of refusal cannot
        // leak into the next.
        testsupport::RefusingDisk disk;
        // Both folders have to point at the new disk before the first write, or the baseline
        // records would land outside it.
        core::appState().paths.programFolder = disk.folderText();
        core::appState().paths.dataRoot = disk.folderText();
        // One bookmark and one visit are saved while the disk still accepts them, which gives the
        // later comparisons something that could be damaged. Appended confirms that the file
        // started without a free slot.
        ASSERT_EQ(bookmarks->addBookmark(QStringLiteral("D0U01L01"), QStringLiteral("Kept"), false).slot,
                  coursedata::AddedBookmark::Slot::Appended);
        ASSERT_TRUE(bookmarks->addBookmarkVisit(1).ok);
        const QByteArray tags = disk.readFile(QString::fromLatin1(kTagFile));
        const QByteArray visits = disk.readFile(QString::fromLatin1(kVisitFile));
        const QString folder = disk.filePath(QStringLiteral("Res/default"));
        // Filled only for the row with the other program. It is declared after the disk and so
        // destroyed before it, which releases the lock while the folder still exists.
        std::optional<testsupport::FolderLockHolder> holder;
        if (row.refusal == Refusal::HeldByAnotherProgram) {
            holder.emplace(folder, false);
            ASSERT_TRUE(holder->holds());
        } else if (!disk.refuse(row.refusal == Refusal::FullDisk
                                    ? testsupport::RefusingDisk::Way::Full
                                    : testsupport::RefusingDisk::Way::ReadOnly)) {
            // Not every machine can produce each refusal. Such a row is passed over rather than
            // failed.
            continue;
        }
        SCOPED_TRACE(holder ? "a folder another program holds" : disk.how().toStdString());
        // Where no disk can be filled, a file-size limit of 0 stands in for a full one: the
        // disk still has room, and the reason is the system's own.
        const bool fullByLimit =
            row.refusal == Refusal::FullDisk && !disk.how().startsWith(QStringLiteral("a full"));
        // Builds the sentence to expect, for example "The bookmark could not be saved in", the
        // folder, a colon and the reason with a full stop. With the size limit the reason is the
        // system's wording, so only the start is compared, and the folder is counted to make sure
        // that the reason does not repeat it.
        const auto expectSaid = [&](const QString& said, const QString& what) {
            const QString start = QStringLiteral("%1 could not be saved in %2: ").arg(what, folder);
            if (fullByLimit) {
                EXPECT_TRUE(said.startsWith(start)) << said.toStdString();
                EXPECT_EQ(said.count(folder), 1) << said.toStdString();
            } else {
                EXPECT_EQ(said.toStdString(), (start + QLatin1String(row.why) + u'.').toStdString());
            }
        };
        messages.shown.clear();

        player::FormInputText box(*bookmarks, messages);
        box.setPageCode(QStringLiteral("D0U02L01"));
        child<QLineEdit>(box, "TextName")->setText(QStringLiteral("Lost"));
        QTest::mouseClick(child<QPushButton>(box, "CmdOk"), Qt::LeftButton);
        EXPECT_NE(box.result(), QDialog::Accepted);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_FALSE(messages.shown[0].plain);
        expectSaid(messages.shown[0].text, QStringLiteral("The bookmark"));
        // The typed name must survive the failed save, so that the learner can try again without
        // typing it anew.
        EXPECT_EQ(child<QLineEdit>(box, "TextName")->text(), QStringLiteral("Lost"));
        EXPECT_EQ(disk.readFile(QString::fromLatin1(kTagFile)), tags);

        player::FormTagList list(*bookmarks, messages, host);
        auto* view = child<QTreeWidget>(list, "ListView1");
        EXPECT_EQ(namesShown(view), QStringList{"Kept"});
        QTest::mouseClick(child<QPushButton>(list, "Cmdgoto"), Qt::LeftButton);
        EXPECT_FALSE(host.opened.empty());  // the page opens all the same
        // Messages were cleared once per row, before the name box. The box's refusal is therefore
        // number 0 and the visit's is number 1.
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_FALSE(messages.shown[1].plain);
        expectSaid(messages.shown[1].text, QStringLiteral("The visit of this bookmark"));
        EXPECT_EQ(disk.readFile(QString::fromLatin1(kVisitFile)), visits);
        // Exactly the two files from before are listed, so a failed save leaves no extra file
        // beside them.
        EXPECT_EQ(disk.fileNames(QStringLiteral("Res/default")),
                  (QStringList{QStringLiteral("RelvanoAll.tag"), QStringLiteral("RelvanoAllDates.tag")}));
        EXPECT_EQ(namesShown(view), QStringList{"Kept"});
    }
}

TEST_F(BookmarkWindows, EmptyListWithoutBookmarkFile) {
    // Clearing the file name has to happen before the list is built, since the list reads its
    // bookmarks on construction.
    fileNames.bookmarks.clear();
    player::FormTagList list(*bookmarks, messages, host);
    EXPECT_EQ(child<QTreeWidget>(list, "ListView1")->topLevelItemCount(), 0);
    // With no row to go to, the button must do nothing rather than open a page with an empty code.
    QTest::mouseClick(child<QPushButton>(list, "Cmdgoto"), Qt::LeftButton);
    EXPECT_TRUE(host.opened.empty());
}

}  // namespace
