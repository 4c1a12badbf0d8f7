// Page object records, the page's object files and the per-type defaults.
#include <QDir>
#include <functional>
#include <map>

#include "coursedata/archives/packers.h"
#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedatafixture.h"
#include "platform/files/filesetsave.h"
#include "platform/records/recordreader.h"
#include "support/foldersnapshot.h"
#include "support/logcapture.h"
#include "support/refusingdisk.h"

using namespace coursedata;

namespace {

// An object whose every field holds a value of its own, as the dialog of its type fills it.
PageObject sampleObject(quint8 type, int seed = 0) {
    PageObject o;
    // The four values of fileType are the file kinds 1 to 4, so seeds 0 to 3 give one object of
    // each kind and seed 5 gives kind 2 again.
    o.fileType = static_cast<quint8>(1 + seed % 4);
    o.type = type;
    // The coordinates go negative and past the 16-bit range, and bottom lies close to the lowest
    // 32-bit value, so a field stored too narrow or read back unsigned would come out as another
    // number.
    o.left = -10 - seed;
    o.top = 20 + seed;
    o.right = 300000 + seed;
    o.bottom = -2000000000 + seed;
    // Padding with x and then cutting to PageObjectTextWidth makes the text fill its field
    // exactly. The codec then neither cuts nor pads it, and a decoded object can compare equal to
    // this one. The four Persian letters at the start also need the record's code page to survive.
    o.text = (QStringLiteral("%1 text of type %2 //")
                  .arg(QString::fromUtf16(u"\u0645\u0639\u0646\u06CC"))
                  .arg(type) +
              QString(PageObjectTextWidth, u'x'))
                 .left(PageObjectTextWidth);
    o.picID = QStringLiteral("Sound1_Up%1").arg(seed);
    o.picMove = QStringLiteral("Sound1_Up%1Move").arg(seed);
    o.picDown = QStringLiteral("Sound1_Up%1Down").arg(seed);
    o.picmask = QStringLiteral("MIC_TRABSPARENT");
    // The point size follows the type, for example 20 for type 12, and the three flags alternate
    // so that two neighbours swapped in the record would be noticed.
    o.font = {QStringLiteral("Tahoma"), static_cast<qint16>(8 + type), true, false, true};
    // Odd seeds come out locked. A save and deleteAnObject both drop locked objects, so tests that
    // need an object to stay must clear this flag, as object() does.
    o.lock = seed % 2 == 1;
    o.color = 65280 + seed;
    o.backColor = -1;
    o.pointX = 45;
    o.pointY = -45;
    o.solid = -1;
    o.associate = 14;
    o.personajID = 10 + seed;
    o.endPosition = 123456;
    o.popupMenu = 7;
    o.startPosition2 = 1500;
    o.endPosition2 = 2500;
    o.invisible = true;
    // True for seeds divisible by 3, so it differs from the constant invisible beside it for seeds
    // such as 5.
    o.invisibleErshad = seed % 3 == 0;
    o.reserved = QStringLiteral("kept %1").arg(seed);
    return o;
}

// Code 17 is left out because it is no type: getObjectTypeDisplayName calls it Invalid, and
// fieldMeanings has nothing to say about it.
constexpr quint8 AllTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21};

TEST(PageObjectCodec, EveryFieldOfEveryTypeRoundTrips) {
    for (const quint8 type : AllTypes) {
        SCOPED_TRACE(type);
        // The type doubles as the seed, so the kind, the lock and the numbers change along with
        // it: type 5 gives kind 2, a locked object and colour 65285.
        const PageObject o = sampleObject(type, type);
        const QByteArray record = encodePageObject(o);
        ASSERT_EQ(record.size(), PageObjectRecordSize);
        EXPECT_EQ(decodePageObject(record), o);
        // Encoding the decoded object again compares raw bytes, which would show padding or flag
        // values that change on the way even where the two objects compare equal.
        EXPECT_EQ(encodePageObject(decodePageObject(record)), record);
    }
}

// A round trip cannot notice an encoder and a decoder that share the same wrong offset. Here the
// offsets are written out as numbers and read with a plain RecordReader, so the layout itself is
// pinned; changing it would make existing object files unreadable.
TEST(PageObjectCodec, FieldsSitAtTheirOffsets) {
    const PageObject o = sampleObject(12, 5);
    const QByteArray record = encodePageObject(o);
    platform::RecordReader r(record, PageObjectCodePage);
    // The width in bytes selects the read below: 1 for a byte, 2 for a signed 16-bit number,
    // anything else for a signed 32-bit number.
    struct Row {
        int offset;
        qint64 value;
        int bytes;
    };
    // With type 12 and seed 5 the expected values are kind 2, left -15, bottom -1999999995, size
    // 20, colour 65285 and personajID 15. A flag takes two bytes and holds -1 for true and 0 for
    // false; invisibleErshad at 1218 is 0 because 5 is not divisible by 3.
    const Row rows[] = {
        {0, o.fileType, 1}, {1, 12, 1},        {2, o.left, 4}, {14, o.bottom, 4}, {1168, o.font.fontSize, 2},
        {1170, -1, 2},      {1172, 0, 2},      {1174, -1, 2},  {1176, -1, 2},     {1178, o.color, 4},
        {1182, -1, 4},      {1186, 45, 4},     {1190, -45, 4}, {1194, -1, 2},     {1196, 14, 2},
        {1198, 15, 2},      {1200, 123456, 4}, {1204, 7, 4},   {1208, 1500, 4},   {1212, 2500, 4},
        {1216, -1, 2},      {1218, 0, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offset);
        // The rows skip fields, for instance top and right between offsets 2 and 14, so each read
        // has to be placed anew and cannot rely on where the last one ended.
        r.seek(row.offset);
        const qint64 got = row.bytes == 1 ? r.readByte() : row.bytes == 2 ? r.readInt16() : r.readInt32();
        EXPECT_EQ(got, row.value);
    }
    // The text follows the two leading bytes and four 4-byte coordinates: 2 + 16 = 18. It runs for
    // 1020 bytes up to 1038, where picID begins.
    r.seek(18);
    EXPECT_TRUE(r.readText(1020).startsWith(u"\u0645\u0639\u0646\u06CC text of type 12"));
    r.seek(1038);
    EXPECT_EQ(r.readTrimmedText(25), QStringLiteral("Sound1_Up5"));
    // Three 25-byte name fields come before the mask: 1038 + 3 * 25 = 1113. The mask ends at 1138,
    // where the font name starts.
    r.seek(1113);
    EXPECT_EQ(r.readTrimmedText(25), QStringLiteral("MIC_TRABSPARENT"));
    r.seek(1138);
    // Read without trimming, the font name shows its padding: it is filled with spaces to 30
    // characters, which ends it at 1168, the offset of the font size.
    EXPECT_EQ(r.readText(30), QStringLiteral("Tahoma").leftJustified(30));
    // The last field covers 24 bytes from 1220, so a record ends at 1244.
    r.seek(1220);
    EXPECT_EQ(r.readTrimmedText(24), QStringLiteral("kept 5"));
    // Bytes 1026 to 1037 are the tail of the full text, which shows that it reaches right up to
    // picID with no terminator or gap between them.
    EXPECT_EQ(record.mid(1038 - 12, 12), QByteArray(12, 'x'));

    // A longer text is cut to its field; a shorter one is padded with spaces.
    PageObject longer = o;
    longer.text += QStringLiteral("beyond");
    // The text already fills its field, so all six added characters fall away and not a byte of
    // picID behind it is touched.
    EXPECT_EQ(encodePageObject(longer), record);
    PageObject shorter = o;
    shorter.text = QStringLiteral("short");
    // 5 characters and 1015 spaces make up the 1020 bytes of the field.
    EXPECT_EQ(encodePageObject(shorter).mid(18, 1020), QByteArray("short") + QByteArray(1015, ' '));
}

TEST(PageObjectCodec, AFreshRecordIsAllZero) {
    // Text that was never set is written as NUL bytes, unlike a short text, which is padded with
    // spaces. A zero-filled record therefore stands for a default object in both directions.
    EXPECT_EQ(encodePageObject(PageObject()), QByteArray(PageObjectRecordSize, '\0'));
    EXPECT_EQ(decodePageObject(QByteArray(PageObjectRecordSize, '\0')), PageObject());
}

TEST(PageObjectCodec, OnlyWholeRecordsAreRead) {
    // Two records and 100 stray bytes make 2 * 1244 + 100 = 2588 bytes. The decoder takes the two
    // whole records and drops the remainder without reporting an error.
    const QByteArray bytes =
        encodePageObject(sampleObject(2, 1)) + encodePageObject(sampleObject(3, 2)) + QByteArray(100, 'z');
    const auto objects = decodePageObjects(bytes);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1], sampleObject(3, 2));
    // 1243 bytes are one short of a record, so the result is an empty list and not a partly filled
    // object.
    EXPECT_TRUE(decodePageObjects(QByteArray(1243, 'z')).empty());
}

TEST(PageObjectNames, TypesKindsAndSmallRoutines) {
    // The kind chooses the file an object is stored in: 1 for the authored content, 2 for the
    // learner's own objects, 3 for the correct answers and 4 for the learner's answers. The mixed
    // letter case is part of the name and matters on a case-sensitive disk. Kinds outside 1 to 4
    // have no extension.
    EXPECT_EQ(getObjectFileExtension(1), QStringLiteral("Con"));
    EXPECT_EQ(getObjectFileExtension(2), QStringLiteral("var"));
    EXPECT_EQ(getObjectFileExtension(3), QStringLiteral("Can"));
    EXPECT_EQ(getObjectFileExtension(4), QStringLiteral("Cav"));
    EXPECT_EQ(getObjectFileExtension(0), QString());
    EXPECT_EQ(getObjectFileExtension(5), QString());
    struct Row {
        quint8 code;
        const char* constant;
        const char* display;
    };
    // The spellings are compared exactly, uneven capitals included. Codes 19 and 20 have a display
    // name but no constant, while 17 and the codes from 22 on have no constant and show as
    // Invalid.
    const Row rows[] = {{0, "OTSound", "Sound"},
                        {5, "otshape", "Shape"},
                        {6, "otline", "Line"},
                        {12, "OTSoundHyperlink", "Sound HL"},
                        {13, "OTHyperlinkIcon", "H L I"},
                        {16, "OTSelectMode", "Select"},
                        {17, "", "Invalid"},
                        {18, "OTTextbox", "TextBox"},
                        {19, "", "CheckBox"},
                        {20, "", "Message Text"},
                        {21, "OTshapeTip", "ShapeTip"},
                        {22, "", "Invalid"},
                        {255, "", "Invalid"}};
    for (const Row& row : rows) {
        // Qt treats a null and an empty string as equal here, so a code without a constant may
        // return either.
        EXPECT_EQ(getObjectTypeName(row.code), QString::fromLatin1(row.constant)) << int(row.code);
        EXPECT_EQ(getObjectTypeDisplayName(row.code), QString::fromLatin1(row.display)) << int(row.code);
    }
    // True selects the correct answers, kind 3, and false the learner's objects, kind 2.
    EXPECT_EQ(getActiveFileType(true), 3);
    EXPECT_EQ(getActiveFileType(false), 2);

    // Despite its name the routine removes each locked object in the list, not just one. Seeds 1
    // and 3 are locked, so types 0 and 2 are left, in their old order.
    PageObjectList list{sampleObject(0, 0), sampleObject(1, 1), sampleObject(2, 2), sampleObject(3, 3)};
    deleteAnObject(list);  // odd seeds are locked
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].type, 0);
    EXPECT_EQ(list[1].type, 2);
}

// The page's object files as the page window reads and writes them.
class PageObjectFilesTest : public CoursedataFixture {
protected:
    // A learner's reads and saves, and an author's.
    static constexpr PageFileModes Learner{};
    static constexpr PageFileModes Design{.designMode = true};

    // The base class runs first so that these values are set on top of its state. The book code
    // and its length agree with the page codes below: the first 3 characters of AA1U01L01 are AA1.
    void SetUp() override {
        CoursedataFixture::SetUp();
        core::appState().edition.bookCode = QStringLiteral("AA1");
        core::appState().book.bookCodeLength = 3;
    }
    // An empty name gives the folder itself with a slash at its end, which the test of NUL
    // characters uses.
    QString learnerFile(const QString& name) const {
        return workspace.filePath(QStringLiteral("program/Res/default/") + name);
    }
    QString authoredFile(const QString& name) const {
        return workspace.filePath(QStringLiteral("disc/123.tzh/UNI/") + name);
    }
    // Builds an object for the file tests. The kind decides which file it is saved to, the lock is
    // cleared so that a save keeps it, and the seed goes into picID, where seedsOf finds it again
    // after a round trip through a file.
    static PageObject object(quint8 kind, quint8 type, int seed) {
        PageObject o = sampleObject(type, seed);
        o.fileType = kind;
        o.lock = false;
        o.picID = QStringLiteral("Pic%1").arg(seed);
        return o;
    }
    // Writes a file directly, without going through PageObjectFiles, so a test can set up a page
    // independently of the code it checks. A failed assertion here ends only this helper; the
    // calling test goes on.
    void writeObjects(const QString& nativePath, const PageObjectList& objects) {
        QDir().mkpath(QFileInfo(nativePath).absolutePath());
        // The file gets the kind of its first object. An empty list has no first object to ask, so
        // kind 0 is passed instead.
        ASSERT_TRUE(writePageObjectFile(nativePath, objects, objects.empty() ? 0 : objects.front().fileType));
    }
    // Packs authored files into the content archive, as the workbench does.
    void packContent(const std::map<QString, PageObjectList>& files) {
        // The files are first written loose into a folder of their own and then joined into an
        // archive in program/Res/UNI. They never lie in the authored folder, so a read that finds
        // them must have opened the archive.
        const QString folder = workspace.makeFolder(QStringLiteral("authored"));
        QStringList names;
        for (const auto& [name, objects] : files) {
            writeObjects(folder + u'/' + name, objects);
            names.append(name);
        }
        ASSERT_TRUE(cmdJoin2(folder, names, workspace.makeFolder(QStringLiteral("program/Res/UNI"))).ok);
    }
    // Turns a list into the seeds its objects were made from, in list order, so that one
    // comparison checks both content and order: Pic12 gives 12. A picID without a number after its
    // third character gives 0, as MovieI2 does below.
    static QList<int> seedsOf(const PageObjectList& list) {
        QList<int> seeds;
        for (const PageObject& o : list)
            seeds.append(o.picID.mid(3).toInt());
        return seeds;
    }
};

TEST_F(PageObjectFilesTest, APageWithoutFilesIsEmptyAndSavingLeavesEmptyLearnerFiles) {
    PageObjectFiles files(*paths);
    PageObjectList list;
    // Missing files are no error for a read; the page simply has no objects.
    files.setObjectProperties(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, Learner, list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(files.savePage(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, list, Learner).ok);
    EXPECT_TRUE(exists(learnerFile(QStringLiteral("AA1U01L01.var"))));
    EXPECT_EQ(QFileInfo(learnerFile(QStringLiteral("AA1U01L01.Cav"))).size(), 0);
    // A learner's save leaves the authored kind alone, even though the default kinds are passed to
    // it.
    EXPECT_FALSE(exists(authoredFile(QStringLiteral("AA1U01L01.Con"))));
}

// A page code that would lead out of the page files' folders (from a damaged link or bookmark):
// nothing is read from there, written there or deleted there, in either mode.
TEST_F(PageObjectFilesTest, PageCodesLeadingOutOfTheirFolderAreRefused) {
    // Both the learner's folder and the authored folder lie three levels below the workspace, so
    // three steps up from either lead exactly to this file. If a code were followed, the read
    // would find an object and the save would change the file.
    const QString outside = workspace.filePath(QStringLiteral("AA1U01L01.var"));
    writeObjects(outside, {object(2, 3, 5)});
    const QByteArray before = readAll(outside);
    // The codes cover both separators, a subfolder and a drive prefix. The backslash and C: forms
    // have their meaning on Windows, but they are refused on every system, so a page code behaves
    // the same everywhere.
    const char* escaping[] = {"..\\..\\..\\AA1U01L01", "../../../AA1U01L01", "sub\\AA1U01L01", "C:AA1U01L01"};
    for (const bool design : {false, true}) {
        // Checking answers is switched on because that path also moves or deletes the learner's
        // answer file, so it must refuse these codes as well.
        const PageFileModes modes{.designMode = design, .checkAnswers = true};
        for (const char* code : escaping) {
            SCOPED_TRACE(testing::Message() << code << (design ? " in design mode" : ""));
            const QString pageCode = QString::fromLatin1(code);
            PageObjectFiles files(*paths);
            PageObjectList list;
            files.setObjectProperties(pageCode, DefaultPageFileKinds, modes, list);
            EXPECT_TRUE(list.empty());
            // One object of each kind 2, 4 and 1 gives the save something to write to the
            // learner's two files and to the authored one.
            list.push_back(object(2, 3, 7));
            list.push_back(object(4, 18, 8));
            list.push_back(object(1, 2, 9));
            EXPECT_FALSE(files.savePage(pageCode, DefaultPageFileKinds, list, modes).ok);
            EXPECT_EQ(files.learnerAnswerFile(pageCode), QString());
            EXPECT_FALSE(files.readCorrectAnswers(pageCode, modes));
        }
    }
    EXPECT_EQ(readAll(outside), before);
    // A list of the workspace's top folder shows whether a file with another extension, such as
    // .Con or .Cav, was written beside the planted one.
    const QStringList written = QDir(workspace.filePath(QString())).entryList(QDir::Files);
    EXPECT_EQ(written.filter(QStringLiteral("AA1U01L01")), QStringList{QStringLiteral("AA1U01L01.var")});
    // The code with sub in it would need this folder, so it must not have been created on the way
    // to the refusal.
    EXPECT_FALSE(exists(learnerFile(QStringLiteral("sub"))));
}

// A page code holding a NUL character (from a damaged book code or page caption) names no file:
// the system would cut the name at the NUL. The save refuses before it writes anything, and in
// design mode tells the author why.
TEST_F(PageObjectFilesTest, APageCodeHoldingNulWritesNothing) {
    const QString learnerFolder = learnerFile(QString());
    const QString authoredFolder = authoredFile(QString());
    // Both folders exist beforehand, so the save cannot fail merely because a folder is missing;
    // it has to refuse the page code.
    QDir().mkpath(learnerFolder);
    QDir().mkpath(authoredFolder);
    // The NUL stands inside, at the end and at the start. Cut there, the first two would name
    // AA1U01L01 without its extension and the third would name nothing at all.
    const QString codes[] = {QStringLiteral("AA1U01L01") + QChar(0) + QStringLiteral("X"),
                             QStringLiteral("AA1U01L01") + QChar(0),
                             QString(QChar(0)) + QStringLiteral("AA1U01L01")};
    for (const bool design : {true, false}) {
        const PageFileModes modes{.designMode = design};
        for (const QString& pageCode : codes) {
            SCOPED_TRACE(testing::Message()
                         << pageCode.indexOf(QChar(0)) << (design ? " in design mode" : ""));
            PageObjectList list{object(1, 2, 1), object(2, 3, 2), object(4, 18, 3)};
            PageObjectFiles files(*paths);
            const Outcome saved = files.savePage(pageCode, DefaultPageFileKinds, list, modes);
            EXPECT_FALSE(saved.ok);
            // The author gets exactly one message and the learner none; the learner's save fails
            // silently, with ok alone telling the caller.
            EXPECT_EQ(saved.messages.size(), design ? 1 : 0);
            // Filtering must leave the list as it was, so any message present has to mention NUL.
            // For the learner both sides are empty.
            EXPECT_EQ(saved.messages.filter(QStringLiteral("NUL")), saved.messages);
            // Staged copies and save markers have names that begin with a dot, which counts as
            // hidden on Unix. Without these flags a leftover of that sort would be missed.
            const auto entries = QDir::Files | QDir::Hidden | QDir::System;
            EXPECT_EQ(QDir(learnerFolder).entryList(entries), QStringList());
            EXPECT_EQ(QDir(authoredFolder).entryList(entries), QStringList());
        }
    }
}

TEST_F(PageObjectFilesTest, LearnersGetTheContentArchiveLessSelectAndHiddenFilmIcons) {
    // Both films have type 1 and differ in picID. Only the one named MovieI2 is left out for
    // learners, in spite of the blanks after its name, so the type alone does not decide.
    PageObject film = object(1, 1, 3);
    film.picID = QStringLiteral("MovieI2   ");
    PageObject otherFilm = object(1, 1, 4);
    packContent({{QStringLiteral("AA1U01L01.Con"), {object(1, 2, 1), object(1, 16, 2), film, otherFilm}}});
    writeObjects(learnerFile(QStringLiteral("AA1U01L01.var")), {object(2, 3, 5)});
    writeObjects(learnerFile(QStringLiteral("AA1U01L01.Cav")), {object(4, 18, 6)});
    testsupport::setEdition(10, 6);  // a product-line pack
    struct Row {
        bool design;
        QList<int> seeds;
    };
    // Design mode reads the authored file itself: it holds everything.
    writeObjects(authoredFile(QStringLiteral("AA1U01L01.Con")),
                 {object(1, 2, 1), object(1, 16, 2), film, otherFilm});
    // The lists follow the kinds: content first, then the learner's objects, then the learner's
    // answers. The learner loses seed 2, whose type 16 is Select, and the film. In design mode
    // both are there, the film as 0 because its picID holds no number for seedsOf.
    const Row rows[] = {{false, {1, 4, 5, 6}}, {true, {1, 2, 0, 4, 5, 6}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.design);
        const PageFileModes productLine{.designMode = row.design, .productLine = true};
        PageObjectFiles files(*paths);
        PageObjectList list;
        files.setObjectProperties(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, productLine, list);
        QList<int> seeds = seedsOf(list);
        EXPECT_EQ(seeds, row.seeds);
        // A read of the archive must leave no unpacked copy of the content behind in the temp
        // folder.
        EXPECT_FALSE(exists(workspace.filePath(QStringLiteral("temp/Temp134~5.Con"))));
    }
}

TEST_F(PageObjectFilesTest, CheckAnswersDownShowsTheCorrectAnswersAndSavesOnlyTheLearnersAnswers) {
    packContent({{QStringLiteral("AA1U01L01.Con"), {object(1, 2, 1)}},
                 {QStringLiteral("AA1U01L01.Can"), {object(3, 18, 2)}}});
    writeObjects(learnerFile(QStringLiteral("AA1U01L01.Cav")), {object(4, 18, 3)});
    writeObjects(learnerFile(QStringLiteral("AA1U01L01.var")), {object(2, 2, 9)});
    // The kinds choose what is read and what is saved. Kind 2 is missing here, so the learner's
    // .var file with seed 9 is neither shown nor rewritten.
    const PageFileKinds checkAnswersDown{1, 3, 4};
    PageObjectFiles files(*paths);
    PageObjectList list;
    files.setObjectProperties(QStringLiteral("AA1U01L01"), checkAnswersDown, Learner, list);
    EXPECT_EQ(seedsOf(list), (QList<int>{1, 2, 3}));

    // The list now holds kinds 1, 3, 4 and 4. The save sorts objects by kind but writes only the
    // answers, so .Cav gets seeds 3 and 7, while the content and the correct answers shown on the
    // page stay out of the learner's files.
    list.push_back(object(4, 18, 7));
    EXPECT_TRUE(files.savePage(QStringLiteral("AA1U01L01"), checkAnswersDown, list, Learner).ok);
    EXPECT_EQ(seedsOf(*readPageObjectFile(learnerFile(QStringLiteral("AA1U01L01.Cav")))), (QList<int>{3, 7}));
    EXPECT_EQ(seedsOf(*readPageObjectFile(learnerFile(QStringLiteral("AA1U01L01.var")))), (QList<int>{9}));
    EXPECT_FALSE(exists(authoredFile(QStringLiteral("AA1U01L01.Con"))));
}

// A save of the page cut off after its commit (the answer file could not be renamed into place)
// is completed when the page is read next, in the learner's folder however the disk spells it.
TEST_F(PageObjectFilesTest, ReadingAPageCompletesItsInterruptedSave) {
    // The folder is spelled with other capitals than the program/Res/default used elsewhere, so on
    // a case-sensitive disk both the save and its completion must find the folder that exists.
    const QString folder = workspace.makeFolder(QStringLiteral("program/RES/Default"));
    const QString page = QStringLiteral("AA1U01L01");
    PageObjectFiles files(*paths);
    // The first save leaves seeds 1 and 2 on disk. They differ from the second save's 3 and 4, so
    // the final read shows which of the two saves won.
    ASSERT_TRUE(
        files.savePage(page, DefaultPageFileKinds, {object(2, 3, 1), object(4, 18, 2)}, Learner).ok);
    const QString cav = folder + QStringLiteral("/AA1U01L01.Cav");
    ASSERT_TRUE(QFile::remove(cav));
    // A folder under the answer file's name blocks the rename into place. The second save has
    // committed by then, so it reports failure but leaves what is needed to finish it.
    ASSERT_TRUE(QDir().mkpath(cav));
    EXPECT_FALSE(
        files.savePage(page, DefaultPageFileKinds, {object(2, 3, 3), object(4, 18, 4)}, Learner).ok);
    // The obstacle has to go before the next read; otherwise completing the save would fail for
    // the same reason again.
    ASSERT_TRUE(QDir(cav).removeRecursively());

    PageObjectList list;
    files.setObjectProperties(page, DefaultPageFileKinds, Learner, list);
    // Both objects come from the second save. Getting 3 and 2 would mean a page mixed from two
    // saves.
    EXPECT_EQ(seedsOf(list), (QList<int>{3, 4}));
    // Hidden files are listed too, so this also shows that the marker and the staged copies are
    // gone once the save is complete.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("AA1U01L01.Cav"), QStringLiteral("AA1U01L01.var")}));
}

TEST_F(PageObjectFilesTest, DeletedObjectsAreNotSavedAndTheOthersKeepTheirOrder) {
    PageObjectList list{object(1, 2, 1), object(1, 3, 2), object(1, 5, 3), object(2, 4, 4)};
    // The lock works as a mark for deletion: the save leaves the second object out. In design mode
    // the rest is split by kind, seeds 1 and 3 to the authored file and seed 4 to the learner's
    // .var file.
    list[1].lock = true;
    PageObjectFiles files(*paths);
    ASSERT_TRUE(files.savePage(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, list, Design).ok);
    EXPECT_EQ(seedsOf(*readPageObjectFile(authoredFile(QStringLiteral("AA1U01L01.Con")))),
              (QList<int>{1, 3}));
    EXPECT_EQ(seedsOf(*readPageObjectFile(learnerFile(QStringLiteral("AA1U01L01.var")))), (QList<int>{4}));

    // A tab past the last one: nothing is written.
    list[0].color = 1;
    ASSERT_TRUE(
        files.savePage(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, list, Design, false).ok);
    // The stored colour is still 65281, which is 65280 plus the seed 1. The save reports ok
    // although it wrote nothing, so ok alone does not prove that the files hold the list.
    EXPECT_NE(readPageObjectFile(authoredFile(QStringLiteral("AA1U01L01.Con")))->front().color, 1);
}

TEST_F(PageObjectFilesTest, AReadOnlyAuthoredFileIsNeverOverwritten) {
    const QString con = authoredFile(QStringLiteral("AA1U01L01.Con"));
    writeObjects(con, {object(1, 2, 1)});
    QFile::setPermissions(con, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    PageObjectFiles files(*paths);
    PageObjectList list;
    const auto state =
        files.setObjectProperties(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, Design, list);
    // The read already reports the file's read-only state, so the page window can show it before
    // the author tries to save.
    EXPECT_EQ(state.checkReadonly, std::optional<bool>(true));
    list.push_back(object(1, 3, 2));
    // The last argument only silences the message. Ticked or not, the save fails and the authored
    // file keeps its single object.
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        const Outcome saved = files.savePage(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, list,
                                                     Design, true, ticked);
        EXPECT_FALSE(saved.ok);
        const QStringList told{QStringLiteral("File Is Readonly and can't be save!")};
        EXPECT_EQ(saved.messages, ticked ? QStringList() : told);
        EXPECT_EQ(seedsOf(*readPageObjectFile(con)), (QList<int>{1}));
    }
}

// On a disk that refuses writes the save of a page says it failed and leaves each of the page's
// files (the author's and the learner's) as it was, with no copy beside it.
TEST_F(PageObjectFilesTest, ARefusingDiskKeepsThePageFilesWhole) {
    const QString con = QStringLiteral("disc/123.tzh/UNI/AA1U01L01.Con");
    const QString var = QStringLiteral("program/Res/default/AA1U01L01.var");
    const QString cav = QStringLiteral("program/Res/default/AA1U01L01.Cav");
    for (const auto way : testsupport::RefusingDisk::Ways) {
        // Each way of refusing gets a fresh disk, so what one round leaves behind cannot influence
        // the next.
        testsupport::RefusingDisk disk;
        // Both roots move to this disk, because a page save in design mode writes to the authored
        // folder and to the learner's folder, and both must refuse.
        core::appState().paths.dataRoot = disk.folderText() + QStringLiteral("disc/");
        core::appState().paths.programFolder = disk.folderText() + QStringLiteral("program/");
        // The files and their bytes have to be in place before refuse() is called, since nothing
        // can be prepared on the disk after that.
        writeObjects(disk.filePath(con), {object(1, 2, 1), object(1, 16, 2)});
        writeObjects(disk.filePath(var), {object(2, 3, 3)});
        writeObjects(disk.filePath(cav), {object(4, 18, 4)});
        const std::map<QString, QByteArray> before = {
            {con, disk.readFile(con)}, {var, disk.readFile(var)}, {cav, disk.readFile(cav)}};
        // A way that cannot be arranged on the machine running the tests is passed over without
        // counting as a failure.
        if (!disk.refuse(way))
            continue;
        SCOPED_TRACE(disk.how().toStdString());
        PageObjectFiles files(*paths);
        // Every one of the three files would change: seed 11 for the content, 12 and 13 for the
        // learner's objects and 14 for the answers. A file written in spite of the failure would
        // therefore show.
        const PageObjectList changed{object(1, 2, 11), object(2, 3, 12), object(2, 4, 13), object(4, 18, 14)};
        EXPECT_FALSE(
            files.savePage(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, changed, Design).ok);
        for (const auto& [name, bytes] : before)
            EXPECT_EQ(disk.readFile(name), bytes) << name.toStdString();
        EXPECT_EQ(disk.fileNames(QStringLiteral("disc/123.tzh/UNI")), QStringList{QStringLiteral("AA1U01L01.Con")});
        EXPECT_EQ(disk.fileNames(QStringLiteral("program/Res/default")),
                  (QStringList{QStringLiteral("AA1U01L01.Cav"), QStringLiteral("AA1U01L01.var")}));
    }
}

// A course disc, or a copy of the course, carries a save marker beside the authored files that
// names the learner's answer file, where a staging copy waits to be put in its place. A read of
// the page changes nothing of the learner's and tells the user once. On a disc that cannot be
// written, where the marker cannot be set aside, the next reads pass it over without reading it
// again (a marker of any size costs them nothing); the page still reads and saves.
TEST_F(PageObjectFilesTest, ACourseDiscsMarkerNeverReachesTheLearnersFiles) {
    const QString page = QStringLiteral("AA1U01L01");
    const QString learner = workspace.filePath(QStringLiteral("program/Res/default"));
    const QString cav = learnerFile(QStringLiteral("AA1U01L01.Cav"));
    // The marker claims a save that is already committed and names a file outside its own folder.
    // Acting on it would put the staged copy in place of the learner's answers.
    const QByteArray namingTheAnswers = R"({"state": "committed", "files": [")" + cav.toUtf8() + R"("]})";
    const struct {
        const char* label;
        QByteArray marker;
    } markers[] = {
        {"naming the learner's answer file", namingTheAnswers},
        {"larger than a marker can be",
         namingTheAnswers + QByteArray(2 * platform::MaxSaveMarkerBytes, ' ')},
    };
    for (const auto& marker : markers) {
        for (const bool readOnly : {false, true}) {
            testsupport::RefusingDisk disk;
            // Only the course moves to the other disk. The learner's folder stays in the workspace
            // and remains writable in each round.
            core::appState().paths.dataRoot = disk.folderText() + QStringLiteral("disc/");
            const QString uni = disk.filePath(QStringLiteral("disc/123.tzh/UNI"));
            // The marker must be written before the disk is made read-only.
            disk.writeFile(QStringLiteral("disc/123.tzh/UNI/.AA1U01L01.save-marker"), marker.marker);
            // Here a disk that cannot be made read-only is recorded as a failure, because the
            // read-only case is half of what this test checks.
            if (readOnly && !disk.refuse(testsupport::RefusingDisk::Way::ReadOnly)) {
                ADD_FAILURE() << "no read-only disc: " << disk.how().toStdString();
                continue;
            }
            SCOPED_TRACE(std::string(marker.label) + (readOnly ? ", on a read-only disc" : ", on a copy of the course"));
            // Each round ends with a save that puts seed 6 into the answer file, so the learner's
            // folder is built anew for the next one.
            QDir(learner).removeRecursively();
            writeObjects(learnerFile(QStringLiteral("AA1U01L01.var")), {object(2, 3, 1)});
            writeObjects(cav, {object(4, 18, 2)});
            // The staged copy holds seed 9. If the marker were followed, this copy would replace
            // the answers and the page would read 1 and 9 in place of 1 and 2.
            writeObjects(learnerFile(QStringLiteral(".staged.AA1U01L01.Cav")), {object(4, 18, 9)});
            const testsupport::FolderSnapshot learnerBefore = testsupport::folderSnapshot(learner);
            testsupport::FolderSnapshot courseAfter = testsupport::folderSnapshot(disk.path());
            if (!readOnly) {
                // The expected state of the course is worked out before the read. On a writable
                // copy the marker keeps its content but gets .set-aside added to its name; on a
                // read-only disc nothing can change, so the snapshot stays as it is.
                courseAfter.insert(QStringLiteral("disc/123.tzh/UNI/.AA1U01L01.save-marker.set-aside"),
                                   courseAfter.take(QStringLiteral("disc/123.tzh/UNI/.AA1U01L01.save-marker")));
            }

            PageObjectFiles files(*paths);
            PageObjectList list;
            const auto first = files.setObjectProperties(page, DefaultPageFileKinds, Learner, list);
            EXPECT_EQ(seedsOf(list), (QList<int>{1, 2}));
            EXPECT_EQ(first.unfinishedSave,
                      QStringLiteral("An earlier save of the page AA1U01L01 could not be completed. "
                                     "It was set aside in:\n") + uni);
            // The snapshot includes the staged copy, which must be neither used nor cleared away.
            EXPECT_EQ(testsupport::folderSnapshot(learner), learnerBefore);
            EXPECT_EQ(testsupport::folderSnapshot(disk.path()), courseAfter);

            // Capturing starts after the first read, so a line about the marker can only come from
            // the second read or from the save that follows it.
            testsupport::LogCapture log;
            // With the list emptied, the seeds checked next can only come from the second read.
            list.clear();
            const auto second = files.setObjectProperties(page, DefaultPageFileKinds, Learner, list);
            EXPECT_EQ(seedsOf(list), (QList<int>{1, 2}));
            // The same PageObjectFiles has already told the user once, so the second read stays
            // silent, even on a disc where the marker still lies under its old name.
            EXPECT_EQ(second.unfinishedSave, QString());
            EXPECT_EQ(log.lines().filter(QStringLiteral("save marker")), QStringList());
            EXPECT_TRUE(files
                            .savePage(page, DefaultPageFileKinds, {object(2, 3, 5), object(4, 18, 6)},
                                              Learner)
                            .ok);
            EXPECT_EQ(seedsOf(*readPageObjectFile(cav)), QList<int>{6});
            // The save wrote to the learner's folder alone, so the course looks the same as after
            // the first read.
            EXPECT_EQ(testsupport::folderSnapshot(disk.path()), courseAfter);
        }
    }
}

// The answer routines of the page window, as far as the reader calls them.
class ScriptedAnswers : public AnswerFileRules {
public:
    // The test sets this to choose the verdict of the comparison; the lists passed in are ignored.
    bool matches = true;
    int created = 0;
    bool compareCavAndCanFile(const PageObjectList&, const PageObjectList&) override { return matches; }
    // Makes an answer file out of the correct answers. The copies become kind 4, are written to
    // cavPath and are added to the page's objects as well, so the read that called this shows the
    // new answers without opening the file again.
    void createCavFile(const PageObjectList& correct, const QString& cavPath, PageObjectList& objects) override {
        ++created;
        // The correct answers are copied because they arrive as const and must keep their own kind
        // 3.
        PageObjectList answers = correct;
        for (PageObject& o : answers)
            o.fileType = 4;
        // cavPath comes in the program's own form and goes through resolvePath first, while
        // writePageObjectFile is given native paths throughout these tests.
        writePageObjectFile(platform::resolvePath(cavPath), answers, 4);
        objects.insert(objects.end(), answers.begin(), answers.end());
    }
};

TEST_F(PageObjectFilesTest, AnAnswerFileThatNoLongerMatchesIsMadeAgain) {
    const PageFileModes checkingAnswers{.checkAnswers = true};
    // The archive holds the correct answers with seed 2 and the learner's file holds seed 8, so
    // each result below shows which of the two it came from.
    packContent({{QStringLiteral("AA1U01L01.Can"), {object(3, 18, 2)}}});
    const QString cav = learnerFile(QStringLiteral("AA1U01L01.Cav"));
    writeObjects(cav, {object(4, 18, 8)});
    // Declared before files, which is given its address, so it is destroyed after files and stays
    // valid for as long as files exists.
    ScriptedAnswers answers;
    PageObjectFiles files(*paths, &answers);

    PageObjectList list;
    files.setObjectProperties(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, checkingAnswers, list);
    EXPECT_EQ(answers.created, 0);
    // Matching answers are kept as they are. The correct answers were read for the comparison
    // only; seed 2 does not appear on the page.
    EXPECT_EQ(seedsOf(list), QList<int>{8});

    answers.matches = false;
    list.clear();
    files.setObjectProperties(QStringLiteral("AA1U01L01"), DefaultPageFileKinds, checkingAnswers, list);
    EXPECT_EQ(answers.created, 1);
    // The old seed 8 must not be listed beside the new one, so the comparison has to come before
    // the learner's answers are added to the page.
    EXPECT_EQ(seedsOf(list), QList<int>{2});
    EXPECT_EQ(seedsOf(*readPageObjectFile(cav)), QList<int>{2});
    // The learner's old answers are set aside, not thrown away.
    EXPECT_EQ(seedsOf(*readPageObjectFile(learnerFile(QStringLiteral("AA1U01L01_Back.Cav")))), QList<int>{8});
    EXPECT_FALSE(exists(workspace.filePath(QStringLiteral("temp/Temp134~5.Can"))));

    // A page without correct answers loses a stray answer file.
    list.clear();
    files.setObjectProperties(QStringLiteral("AA1U01L02"), DefaultPageFileKinds, checkingAnswers, list);
    // The stray file is put there between two reads of a page that has no .Can file. The second
    // read finds nothing the answers could belong to and removes the file.
    writeObjects(learnerFile(QStringLiteral("AA1U01L02.Cav")), {object(4, 18, 8)});
    files.setObjectProperties(QStringLiteral("AA1U01L02"), DefaultPageFileKinds, checkingAnswers, list);
    EXPECT_FALSE(exists(learnerFile(QStringLiteral("AA1U01L02.Cav"))));
}

TEST_F(PageObjectFilesTest, DefaultsPersistInParam1Def) {
    const QString path = DefaultPropValues::filePath(*paths);
    EXPECT_EQ(path, learnerFile(QStringLiteral("param1.def")));
    DefaultPropValues defaults;
    EXPECT_TRUE(defaults.read(path));  // no file: nothing changes
    EXPECT_EQ(defaults[3], PageObject());
    defaults[3].picID = QStringLiteral("Memo1_Up");
    defaults[3].picMove = QStringLiteral("Memo1_Move");
    defaults[3].picDown = QStringLiteral("Memo1_Down");
    // 29 is the last type kept in the file; 30 exists in memory only.
    defaults[29].color = 5;
    defaults[30].color = 6;  // never stored
    ASSERT_TRUE(defaults.write(path));
    // The file holds types 0 to 29, one record each at type * 1244, which makes 30 * 1244 = 37320
    // bytes. Types that were never set take up their place as well, so the position of a record
    // gives its type.
    EXPECT_EQ(QFileInfo(path).size(), 30 * PageObjectRecordSize);

    DefaultPropValues next;
    ASSERT_TRUE(next.read(path));
    EXPECT_EQ(next[3].picDown, QStringLiteral("Memo1_Down"));
    EXPECT_EQ(next[29].color, 5);
    // The 6 set for type 30 above did not reach the file, so a new object still has 0 there.
    EXPECT_EQ(next[30].color, 0);
    EXPECT_EQ(next[17], PageObject());

    // Bytes beyond record 30 survive a write; a short file fills the types it holds.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("tail");
    // Closing flushes the four bytes to the disk before write() opens the same file.
    file.close();
    ASSERT_TRUE(next.write(path));
    EXPECT_TRUE(readAll(path).endsWith("tail"));
    // One whole record for type 0 and two loose bytes, which are too few for type 1 and must not
    // be taken for one.
    const QString shortFile =
        workspace.writeFile(QStringLiteral("short.def"), encodePageObject(sampleObject(0, 0)) + "xx");
    DefaultPropValues partly;
    partly[1].color = 77;
    ASSERT_TRUE(partly.read(shortFile));
    EXPECT_EQ(partly[0], sampleObject(0, 0));
    // The file ends before type 1, so the value in memory stays and is not reset to a default.
    EXPECT_EQ(partly[1].color, 77);

    // Each learner keeps a file of their own.
    core::appState().currentUser = QStringLiteral("Sara");
    // filePath looks at the current user on each call, so a path fetched before a change of user
    // still belongs to the former one.
    EXPECT_NE(DefaultPropValues::filePath(*paths), path);
}

// Two page editors (two programs on one learner's folder) keep the defaults in memory from the
// page window's load to its close: each close writes back only the defaults changed in its own
// editor, over what the file holds then, and one that changed none writes nothing.
TEST_F(PageObjectFilesTest, DefaultsWriteOnlyWhatChangedHere) {
    const QString path = DefaultPropValues::filePath(*paths);
    // The file starts with a value that neither editor touches; it must outlive both of their
    // writes.
    DefaultPropValues before;
    before[5].color = 1;
    ASSERT_TRUE(before.write(path));

    DefaultPropValues first;
    DefaultPropValues second;
    // Both editors load the same state. From here on the first one still holds the old type 7 in
    // memory.
    ASSERT_TRUE(first.read(path));
    ASSERT_TRUE(second.read(path));
    second[7].color = 9;
    ASSERT_TRUE(second.write(path));
    const QByteArray afterSecond = readAll(path);
    ASSERT_TRUE(first.write(path));  // nothing changed in the first
    // Comparing the bytes shows that a write without changes of its own does not put back the
    // older values the first editor loaded.
    EXPECT_EQ(readAll(path), afterSecond);
    // The first editor changes type 3 but knows nothing of the 9 stored for type 7. Writing its
    // whole memory would undo that, so write() puts its one changed record over what the file
    // holds now.
    first[3].color = 4;
    ASSERT_TRUE(first.write(path));

    DefaultPropValues read;
    ASSERT_TRUE(read.read(path));
    EXPECT_EQ(read[3].color, 4);
    EXPECT_EQ(read[5].color, 1);
    EXPECT_EQ(read[7].color, 9);
}

}  // namespace

// The page's document: what it announces, when the page counts as changed, and that a save
// writes what the change made.
TEST_F(PageObjectFilesTest, ThePageDocumentAnnouncesEachChangeAndSavesIt) {
    const QString page = QStringLiteral("AA1U01L01");
    // Seeds 1 and 2 sit at indexes 0 and 1, which the steps below refer to.
    writeObjects(learnerFile(page + QStringLiteral(".var")), {object(2, 2, 1), object(2, 2, 2)});
    PageDocument document(*paths);
    QStringList heard;
    // A lambda connected without a context object is called directly, so the words are already in
    // the list when the call that caused them returns.
    QObject::connect(&document, &PageDocument::loaded, [&] { heard << QStringLiteral("loaded"); });
    QObject::connect(&document, &PageDocument::objectChanged,
                     [&](int i) { heard << QStringLiteral("changed %1").arg(i); });
    QObject::connect(&document, &PageDocument::objectAppended,
                     [&](int i) { heard << QStringLiteral("appended %1").arg(i); });
    QObject::connect(&document, &PageDocument::objectsChanged, [&] { heard << QStringLiteral("many"); });

    document.load(page, Learner);
    EXPECT_EQ(seedsOf(document.objects()), (QList<int>{1, 2}));
    // Filling the document from the files does not count as a change by the user.
    EXPECT_FALSE(document.isModified());

    // One step of an editing session: the signals expected, the call that causes them and the
    // seeds the page holds afterwards.
    struct Step {
        const char* heard;
        std::function<void()> act;
        QList<int> seeds;
    };
    // The steps build on one another, so their order matters. Index 5 lies past the end of a
    // two-object page: nothing is changed and nothing announced. Locking object 0 only marks it,
    // which is why its seed 7 remains at index 1 and 1 is still listed; deleteLockedObjects then
    // removes it and announces one change for the whole list, since the indexes have moved.
    const Step steps[] = {
        {"changed 1",
         [&] { document.changeObject(1, [](PageObject& o) { o.picID = QStringLiteral("Pic7"); }); },
         {1, 7}},
        {"", [&] { document.changeObject(5, [](PageObject& o) { o.picID.clear(); }); }, {1, 7}},
        {"appended 2", [&] { document.appendObject(object(2, 2, 3)); }, {1, 7, 3}},
        {"changed 0", [&] { document.changeObject(0, [](PageObject& o) { o.lock = true; }); }, {1, 7, 3}},
        {"many", [&] { document.deleteLockedObjects(); }, {7, 3}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.heard);
        heard.clear();
        step.act();
        // Joining the words also checks their number: a second signal would add a comma, and a
        // step that should be silent must leave an empty string.
        EXPECT_EQ(heard.join(u','), QString::fromLatin1(step.heard));
        EXPECT_EQ(seedsOf(document.objects()), step.seeds);
    }
    EXPECT_TRUE(document.isModified());

    // A successful save resets the modified state; the files then hold seeds 7 and 3, without the
    // object deleted above.
    ASSERT_TRUE(document.save(page, Learner).ok);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(seedsOf(readPageObjectFile(learnerFile(page + QStringLiteral(".var"))).value()),
              (QList<int>{7, 3}));

    // A change not saved is dropped by the next load, which reads the files again.
    document.changeObject(0, [](PageObject& o) { o.picID = QStringLiteral("Pic9"); });
    heard.clear();
    document.load(page, Learner);
    // A load announces itself with the one signal and does not report the objects one by one, so a
    // listener has to rebuild its view on loaded.
    EXPECT_EQ(heard, QStringList{QStringLiteral("loaded")});
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(seedsOf(document.objects()), (QList<int>{7, 3}));
}

TEST_F(PageObjectFilesTest, APageDocumentWithoutFilesHoldsObjectsOnly) {
    // Built without paths, the document has no files behind it. Objects can be held and counted,
    // but a save fails and writes nothing.
    PageDocument document;
    document.setObjects({object(2, 2, 1)});
    EXPECT_EQ(document.count(), 1);
    EXPECT_FALSE(document.save(QStringLiteral("AA1U01L01"), Learner).ok);
    EXPECT_FALSE(exists(learnerFile(QStringLiteral("AA1U01L01.var"))));
    document.load(QStringLiteral("AA1U01L01"), Learner);
    // Loading still empties the list, so the object set above does not linger as if it belonged to
    // the loaded page.
    EXPECT_EQ(document.count(), 0);
}

namespace {

// Where each type keeps its times, files and targets: the fields the page window and the object
// dialogs read by the type's meaning.
TEST(PageObjectFields, EachTypeSaysWhatItsFieldsHold) {
    // The associate is part of each row because the type alone does not settle the meaning of a
    // field.
    struct Row {
        PageObjectType type;
        qint16 associate;
        ObjectField field;
        FieldUse use;
    };
    // SoundHL shows the difference. With associate 14 it is a script line: picID names a file,
    // picDown holds a time written as text and endPosition a colour. In a Sound object that same
    // endPosition is a time in milliseconds, so code that reads these fields must ask
    // fieldMeanings first.
    const Row rows[] = {
        {PageObjectType::Sound, 0, ObjectField::Text, FieldUse::FileName},
        {PageObjectType::Sound, 0, ObjectField::BackColor, FieldUse::Milliseconds},
        {PageObjectType::Sound, 0, ObjectField::EndPosition, FieldUse::Milliseconds},
        {PageObjectType::Movie, 0, ObjectField::Picmask, FieldUse::FileName},
        {PageObjectType::HyperLink, 0, ObjectField::Text, FieldUse::PageCode},
        {PageObjectType::Shape, 0, ObjectField::BackColor, FieldUse::Colour},
        {PageObjectType::SoundHL, 0, ObjectField::Text, FieldUse::FileName},
        {PageObjectType::SoundHL, 14, ObjectField::PicID, FieldUse::FileName},
        {PageObjectType::SoundHL, 14, ObjectField::PicDown, FieldUse::MillisecondsText},
        {PageObjectType::SoundHL, 14, ObjectField::EndPosition, FieldUse::Colour},
        {PageObjectType::CheckBox, 0, ObjectField::PicMove, FieldUse::NumberText},
    };
    for (const Row& row : rows) {
        PageObject object;
        object.type = static_cast<quint8>(row.type);
        object.associate = row.associate;
        const QList<FieldMeaning> meanings = fieldMeanings(object);
        const auto found = std::find_if(meanings.begin(), meanings.end(),
                                        [&](const FieldMeaning& m) { return m.field == row.field; });
        // The trace packs type and field into one number, the type times 100 plus the field, so a
        // failing row can be told from the others.
        SCOPED_TRACE(static_cast<int>(row.type) * 100 + static_cast<int>(row.field));
        // This has to stop the test, because the next line reads through the iterator, which must
        // not be done at the end of the list.
        ASSERT_NE(found, meanings.end());
        EXPECT_EQ(found->use, row.use);
    }
    PageObject noType;
    // 17 is the gap among the type codes; its fields have no meaning, so the list is empty and not
    // filled with guesses.
    noType.type = 17;
    EXPECT_TRUE(fieldMeanings(noType).isEmpty());
}

TEST(PageObjectFields, ScriptLinesKeepTheirTimesAsText) {
    PageObject line;
    line.type = static_cast<quint8>(PageObjectType::SoundHL);
    line.associate = 14;
    // The times are text in the name fields. 1500.5 lies halfway and goes to the even 1500, while
    // the same rule would take 1501.5 to 1502. From 2900ms the leading number is used and the
    // letters after it are ignored.
    line.picDown = QStringLiteral("1500.5");
    line.picMove = QStringLiteral("2900ms");
    // 25 NUL characters are what the mask field of a zero-filled record holds. They must count as
    // no number and give 0.
    line.picmask = QString(25, QChar(0));
    EXPECT_EQ(scriptLineStartMs(line), 1500);  // halves to even
    EXPECT_EQ(scriptLineEndMs(line), 2900);
    EXPECT_EQ(scriptLineNumber(line), 0);  // unset
}

}  // namespace
