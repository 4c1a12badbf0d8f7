/*
 * Checks the bookmark and visit files byte for byte, and the rules for adding, renaming, deleting
 * and reading bookmarks in them. Expected bytes are assembled here by hand rather than with the
 * code under test, so a layout change that reads and writes consistently still fails. Bookmark
 * records are 87 bytes and visit slots 25, and record numbers start at 1. The tests act through
 * the fixture's Bookmarks object, which asks the fixture for file names and time through
 * callbacks, so a test can change either between calls. The last test runs two processes against
 * the same files.
 */
#include <QFile>
#include <QSet>
#include <QtEndian>

#include "bookmarkfixture.h"
#include "support/childgate.h"
#include "support/forkedchild.h"

using namespace coursedata;

namespace {

// The final true cuts text longer than the width, so a field keeps its size and the ones after it
// keep their offsets.
QByteArray padded(const char* text, int width) {
    QByteArray bytes(text);
    return bytes.leftJustified(width, ' ', true);
}

// Writes the low byte first whatever the host's byte order, so 3 becomes 03 00 00 00.
QByteArray le32(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A record as the Windows program wrote it, byte by byte.
QByteArray recordBytes(const char* name, const char* page, bool deleted = false) {
    // The parts add up to 4 + 50 + 12 + 8 + 11 + 2 = 87 bytes, which puts the name at offset 4,
    // the page at 54, the date at 66, the time at 74 and the deleted mark at 85. Date and time are
    // those of the fixture's clock, so records added without changing it compare equal.
    return le32(0) + padded(name, 50) + padded(page, 12) + "14030312" + "10:05:31 PM" +
           (deleted ? QByteArray("\xFF\xFF", 2) : QByteArray(2, '\0'));
}

TEST(BookmarkRecords, ByteLayout) {
    BookmarkRecord record;
    record.name = QStringLiteral("Lesson one");
    record.pageFile = QStringLiteral("D0U01L01");
    record.date = QStringLiteral("14030312");
    record.time = QStringLiteral("10:05:31 PM");
    const QByteArray bytes = bookmarkRecordBytes(record);
    ASSERT_EQ(bytes.size(), 87);
    EXPECT_EQ(bytes, recordBytes("Lesson one", "D0U01L01"));
    EXPECT_EQ(bytes.mid(4, 10), QByteArray("Lesson one"));
    EXPECT_EQ(bytes.mid(54, 12), QByteArray("D0U01L01    "));
    EXPECT_EQ(bytes.mid(66, 8), QByteArray("14030312"));
    EXPECT_EQ(bytes.mid(74, 11), QByteArray("10:05:31 PM"));

    const BookmarkRecord read = readBookmarkRecord(recordBytes("x", "D1U02A03", true));
    EXPECT_EQ(read.name.trimmed(), QStringLiteral("x"));
    // The page comes back with its padding to 12 characters; callers that compare or show it have
    // to trim.
    EXPECT_EQ(read.pageFile, QStringLiteral("D1U02A03    "));
    EXPECT_TRUE(read.deleted);

    // A deleted record keeps nothing of the old bookmark: 85 zero bytes, then the mark FF FF.
    const QByteArray deleted = deletedBookmarkRecordBytes();
    EXPECT_EQ(deleted, QByteArray(85, '\0') + QByteArray("\xFF\xFF", 2));

    // A visit slot is 4 + 8 + 11 + 2 = 25 bytes. The ten-character time gets one blank to fill its
    // 11 bytes.
    const QByteArray visit = bookmarkVisitBytes({3, QStringLiteral("14030312"), QStringLiteral("9:05:31 AM")});
    EXPECT_EQ(visit, le32(3) + "14030312" + "9:05:31 AM " + QByteArray(2, '\0'));
    EXPECT_EQ(readBookmarkVisit(visit).bookmarkNumber, 3);
}

using BookmarksTest = BookmarkFixture;
using Slot = AddedBookmark::Slot;

TEST_F(BookmarksTest, NoFileNameNothingStored) {
    // The fixture's callback returns this member at each call, so clearing it takes effect
    // although the Bookmarks object already exists.
    fileNames = {};
    const AddedBookmark added = bookmarks->addBookmark(QStringLiteral("D0U01L01"), QStringLiteral("a"), false);
    EXPECT_EQ(added.slot, Slot::NotStored);
    EXPECT_EQ(added.failure, QString());  // nothing to store, nothing failed
    EXPECT_TRUE(bookmarks->addBookmarkVisit(1).ok);
    EXPECT_TRUE(bookmarks->readBookmarks().empty());
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L01")), QString());
    // Not even the learner's folder may be created when there is nothing to store.
    EXPECT_FALSE(QFile::exists(workspace.filePath(QStringLiteral("Res/default"))));
}

TEST_F(BookmarksTest, FirstCreatesSecondAppends) {
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U01L01"), QStringLiteral("Lesson one"), false).slot, Slot::Appended);
    EXPECT_EQ(tagFile(), recordBytes("Lesson one", "D0U01L01"));
    // The clock is read when a bookmark is added, so only the second record gets the morning time.
    // Its one-digit hour leaves ten characters, padded to 11.
    now.setTime(QTime(9, 5, 31));
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U02A03"), QStringLiteral("Activity"), false).slot, Slot::Appended);
    const QByteArray bytes = tagFile();
    ASSERT_EQ(bytes.size(), 174);
    // The second record starts at byte 87, so its page field is at 87 + 54 = 141.
    EXPECT_EQ(bytes.mid(87 + 54, 12), QByteArray("D0U02A03    "));
    EXPECT_EQ(bytes.mid(87 + 74, 11), QByteArray("9:05:31 AM "));
}

TEST_F(BookmarksTest, DeletedSlotTakenByNextBookmark) {
    for (const char* page : {"D0U01L01", "D0U01L02", "D0U01L03"})
        bookmarks->addBookmark(QString::fromLatin1(page), QString::fromLatin1(page), false);
    EXPECT_TRUE(deleteRecord(2));
    // Deleting overwrites bytes 87 to 173 in place. The file does not shrink, so record 3 keeps
    // its number.
    EXPECT_EQ(tagFile().mid(87, 87), deletedBookmarkRecordBytes());
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L02")), QString());

    // The freed slot 2 is filled before the file grows, so a record number can come to stand for
    // another page after a deletion.
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U05L01"), QStringLiteral("new"), false).slot, Slot::Reused);
    const std::vector<NumberedBookmark> all = bookmarks->readBookmarks();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].recordNumber, 2);
    EXPECT_EQ(all[1].record.pageFile.trimmed(), QStringLiteral("D0U05L01"));
    EXPECT_FALSE(all[1].record.deleted);
    EXPECT_EQ(bookmarks->getBookmarkPageFile(2), QStringLiteral("D0U05L01    "));
    // A number past the last record gives an empty string rather than an error.
    EXPECT_EQ(bookmarks->getBookmarkPageFile(4), QString());

    // For a number outside the file deleteRecord passes an empty record, so the refusal comes from
    // deleteBookmark itself. The size stays at 3 * 87 = 261.
    EXPECT_FALSE(deleteRecord(9));  // outside the file: nothing
    EXPECT_EQ(tagFile().size(), 261);
}

TEST_F(BookmarksTest, EditRenamesTheRecordInUse) {
    // Record 1 was deleted while still naming the page; record 2 is the page's bookmark in use.
    workspace.writeFile(kTagFile, recordBytes("old deleted", "D0U01L01", true) + recordBytes("old", "D0U01L01") +
                                      recordBytes("other", "D0U01L02"));
    // The page is matched without regard to case or trailing blanks, and the stored code still
    // reads "D0U01L01" afterwards. Record 1 names the same page but is marked deleted, so the edit
    // must pass over it and leave its bytes alone.
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("d0u01l01 "), QStringLiteral("renamed"), true).slot, Slot::Reused);
    const QByteArray expected = recordBytes("old deleted", "D0U01L01", true) + recordBytes("renamed", "D0U01L01") +
                                recordBytes("other", "D0U01L02");
    EXPECT_EQ(tagFile(), expected);
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L01")).trimmed(), QStringLiteral("renamed"));

    // An edit for a page without a bookmark appends one.
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U09L01"), QStringLiteral("fresh"), true).slot, Slot::Appended);
    // Record 1 is marked deleted, yet this edit does not take its place: the file grows from three
    // records to four, 348 bytes.
    EXPECT_EQ(tagFile().size(), 4 * 87);
}

// A page code becomes the name of the page's files: one that would lead out of their folder is
// neither stored nor handed back from a file that holds it; the other records stay usable.
TEST_F(BookmarksTest, PagesLeadingOutOfTheirFolderAreRefused) {
    // The cases cover parent folders with either slash, a subfolder, a drive prefix and a bare
    // "..".
    const char* escaping[] = {"..\\..\\D0U01", "../../D0U01", "sub\\D0U01", "C:D0U01", ".."};
    for (const char* page : escaping) {
        SCOPED_TRACE(page);
        const AddedBookmark added = bookmarks->addBookmark(QString::fromLatin1(page), QStringLiteral("mark"), false);
        EXPECT_EQ(added.slot, Slot::NotStored);
        EXPECT_FALSE(added.failure.isEmpty());
        // Checked after each refusal, so a bad page must be turned down before the file is
        // created.
        EXPECT_FALSE(QFile::exists(workspace.filePath(kTagFile)));
    }
    // Written straight to the file because addBookmark would refuse such pages. The third record
    // hides its ".." in the middle of the code, so looking only at the start is not enough.
    workspace.writeFile(kTagFile, recordBytes("good", "D0U01L01") + recordBytes("bad", "..\\..\\x") +
                                      recordBytes("bad too", "D0/../U01"));
    EXPECT_EQ(bookmarks->getBookmarkPageFile(1), QStringLiteral("D0U01L01    "));
    EXPECT_EQ(bookmarks->getBookmarkPageFile(2), QString());
    EXPECT_EQ(bookmarks->getBookmarkPageFile(3), QString());
}

TEST_F(BookmarksTest, LongNameCut) {
    const QString name = QString(60, u'n');
    bookmarks->addBookmark(QStringLiteral("D0U01L01"), name, false);
    // Of the 60 characters the first 50 are kept, the width of the name field, and the add itself
    // still succeeds.
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L01")), name.left(50));
}

// The name field is in the system code page, Windows-1256: a Persian name (with a French
// one beside it) is stored as its bytes and read back whole; a name the code page cannot hold
// is refused and nothing is written.
TEST_F(BookmarksTest, NamesAreStoredInTheSystemCodePage) {
    const QString persian = QStringLiteral("درس یک، کلاس");
    // One byte for each of the 12 characters, so the 50-byte field also holds 50 characters. The
    // Persian yeh is stored as ED, the byte Windows-1256 gives to the Arabic yeh, and reading has
    // to turn it back into the Persian letter for the round trip to hold.
    const QByteArray persianBytes("\xCF\xD1\xD3 \xED\x98\xA1 \x98\xE1\xC7\xD3");
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U01L01"), persian, false).slot, Slot::Appended);
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U01L02"), QStringLiteral("Leçon été"), false).slot, Slot::Appended);
    EXPECT_EQ(tagFile().mid(4, 50), persianBytes.leftJustified(50, ' '));
    EXPECT_EQ(tagFile().mid(87 + 4, 9), QByteArray("Le\xE7on \xE9t\xE9"));
    EXPECT_EQ(bookmarks->getBookmarkName(QStringLiteral("D0U01L01")).trimmed(), persian);
    EXPECT_EQ(bookmarks->readBookmarks()[1].record.name.trimmed(), QStringLiteral("Leçon été"));
    // Renaming keeps the code page too.
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U01L02"), QStringLiteral("کار"), true).slot, Slot::Reused);
    // The blank after the three letters shows that the rest of the longer old name was
    // overwritten.
    EXPECT_EQ(tagFile().mid(87 + 4, 4), QByteArray("\x98\xC7\xD1 "));

    struct Row {
        QString name;
        QString refused;  // the characters named in the refusal; empty: stored
    };
    // The emoji takes two UTF-16 units in a QString, and the refusal must name it whole. In the
    // last row the Chinese character is the 51st, beyond what is stored, so it is no reason to
    // refuse.
    const Row rows[] = {
        {QStringLiteral("Page \u4E2D\u6587"), QStringLiteral("\u4E2D\u6587")},
        {QStringLiteral("\U0001F600 smile"), QStringLiteral("\U0001F600")},
        {QStringLiteral("صفحه ۱۲"), QString()},                     // Persian digits: ASCII
        {QString(50, u'n') + QStringLiteral("\u4E2D"), QString()},  // only 50 are stored
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // nameRefusal needs no Bookmarks object, so a name can be checked before anything is
        // stored. It gives an empty string for a name that can be stored, and otherwise a message
        // ending with the offending characters.
        const QString refusal = Bookmarks::nameRefusal(row.name);
        if (row.refused.isEmpty()) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            continue;
        }
        EXPECT_TRUE(refusal.endsWith(row.refused)) << refusal.toStdString();
        // Both ways of writing are tried, a new bookmark and the renaming of an existing one;
        // neither may change a byte of the file.
        const QByteArray before = tagFile();
        EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U03L01"), row.name, false).failure, refusal);
        EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U01L01"), row.name, true).slot, Slot::NotStored);
        EXPECT_EQ(tagFile(), before);
    }
}

TEST_F(BookmarksTest, ShortTailRepairedNotCounted) {
    workspace.writeFile(kTagFile, recordBytes("a", "D0U01L01") + recordBytes("b", "D0U01L02") +
                                      QByteArray(50, 'x'));  // 224 bytes: 2.57 records
    EXPECT_EQ(bookmarks->readBookmarks().size(), 2u);
    // The 50 stray bytes are not a record, so the new one starts at 2 * 87 = 174 and overwrites
    // them. Appending at the old end, 224, would leave every later record out of step.
    EXPECT_EQ(bookmarks->addBookmark(QStringLiteral("D0U01L03"), QStringLiteral("c"), false).slot, Slot::Appended);
    const QByteArray bytes = tagFile();
    ASSERT_EQ(bytes.size(), 261);
    EXPECT_EQ(bytes.mid(174), recordBytes("c", "D0U01L03"));
}

TEST_F(BookmarksTest, VisitsTakeTheNextSlot) {
    bookmarks->addBookmarkVisit(2);
    bookmarks->addBookmarkVisit(5);
    const QByteArray bytes = workspace.readFile(kVisitFile);
    ASSERT_EQ(bytes.size(), 50);
    // Only the first 23 bytes of the slot are compared, number, date and time; the second slot
    // starts at 25.
    EXPECT_EQ(bytes.left(23), le32(2) + "14030312" + "10:05:31 PM");
    EXPECT_EQ(bytes.mid(25, 4), le32(5));

    // A file of the Windows program ends with the 23 written bytes of its last slot.
    workspace.writeFile(kVisitFile, bytes.left(48));
    // The 48 bytes are one full slot of 25 and one of 23. The short slot counts as used, so visit
    // 7 goes to byte 50 and visit 5 survives, unlike the partial tail of a bookmark file, which is
    // overwritten.
    bookmarks->addBookmarkVisit(7);
    const QByteArray after = workspace.readFile(kVisitFile);
    ASSERT_EQ(after.size(), 75);
    EXPECT_EQ(after.mid(25, 4), le32(5));
    EXPECT_EQ(after.mid(50, 4), le32(7));
}

// Two processes (two programs on one learner's folder) add bookmarks and visits at the same
// moments, each reading the files and writing them back whole: none is lost.
TEST_F(BookmarksTest, TwoProcessesAddingBookmarksLoseNone) {
    constexpr int kEach = 40;
    // Made before the children start, so they do not also compete to create the folder.
    workspace.makeFolder(QStringLiteral("Res/default"));
    const testsupport::ChildGate gate;
    const auto adder = [&](const char* prefix) {
        // The prefix is captured by value because it is a parameter of the outer lambda and is
        // gone by the time the returned one runs.
        return [&, prefix] {
            if (!gate.pass())
                return false;
            for (int i = 0; i < kEach; ++i) {
                // The number is padded to two digits, giving pages "D0U01L00" to "D0U01L39" in one
                // child and the same numbers under unit 02 in the other, so no page occurs twice.
                bookmarks->addBookmark(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 2, 10, QChar(u'0')),
                                       QStringLiteral("mark"), false);
                bookmarks->addBookmarkVisit(i + 1);
            }
            return true;
        };
    };
    testsupport::ForkedChild a(adder("D0U01L"));
    testsupport::ForkedChild b(adder("D0U02L"));
    // Both children are released together once they exist, so that their writes overlap; started
    // one after the other, the first might finish before the second begins.
    gate.letThrough(2);
    ASSERT_TRUE(a.waitForEnd());
    ASSERT_TRUE(b.waitForEnd());
    QStringList pages;
    for (const NumberedBookmark& bookmark : bookmarks->readBookmarks())
        pages.append(bookmark.record.pageFile.trimmed());
    EXPECT_EQ(pages.size(), 2 * kEach);
    // The count of 80 shows that no record was lost, and the set of 80 different pages that none
    // was stored twice in place of another.
    EXPECT_EQ(QSet<QString>(pages.begin(), pages.end()).size(), 2 * kEach);
    // Both children write the visit numbers 1 to 40, so the numbers cannot tell the visits apart
    // and only the total is checked: 80 slots of 25 bytes, 2000 in all.
    EXPECT_EQ(workspace.readFile(QString::fromLatin1(kVisitFile)).size(), 2 * kEach * kBookmarkVisitSlotSize);
}

}  // namespace
