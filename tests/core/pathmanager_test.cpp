/*
 * Pins down which folder a file name leads to, given its extension, the look-up's course flag and
 * mode, and the current edition, book, unit and learner. The fixture fills the shared application
 * state with made-up roots, so most expected paths are plain strings and need no files. Tests that
 * depend on the disk, for the edition's own archive folder or for links, point the roots at a
 * temporary workspace instead. The last test hands the path manager its own context and shows that
 * the shared state then plays no part.
 */
#include <QDir>
#include <QFile>

#include "corefixture.h"
#include "support/tempworkspace.h"
#include "support/bookstate.h"

using core::appState;
using core::PathManager;

namespace {

class PathManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto& s = appState();
        // Three distinct roots make it visible in a result which one was chosen. Each ends in a
        // separator, and the rest of the path is joined on with backslashes, as in
        // "/prog/Res\Wav\a.WAV".
        s.paths.programFolder = QStringLiteral("/prog/");
        s.paths.dataRoot = QStringLiteral("/disc/");
        s.paths.appDataFolder = QStringLiteral("/appdata/");
        s.edition.bookCode = QStringLiteral("AA1");
        s.book.unitCode = QStringLiteral("U01");
        // The lengths add up to the part of a picture name that is compared: 3 for "AA1", 1 for
        // "U" and 2 for "01", so the first six characters must be "AA1U01".
        s.book.bookCodeLength = 3;
        s.book.unitPrefixLength = 1;
        s.book.unitDigits = 2;
        s.currentUser = QStringLiteral("Sara");
    }
    void setLimited(bool limited) {
        // The value is stored as text under edition 1, the edition these tests run as unless they
        // set another; it shows up again as the "1" in "/appdata/1".
        settings->setEditionSetting(1, QStringLiteral("Limited"), limited ? QStringLiteral("True") : QStringLiteral("False"));
    }
};

// One look-up and the path it must give; an empty expected text means that the look-up is refused.
struct Row {
    const char* name;
    bool fromCourseData;
    qint16 mode;
    const char* expected;
};

TEST_F(PathManagerTest, ExtensionTable) {
    setLimited(false);
    // Course data normally lies under "/disc/123.tzh" and the rest under "/prog/Res", but some
    // extensions break the pairing: "Index.idx" without the flag is under "/disc/Res", and
    // "Book1.xml" with it is under "/prog/123.tzh". A picture goes to the book's folder only if
    // its name starts with book and unit in either case, so "aa1u01l01.JPG" lands in "AA1" but
    // "AA1U02L01.jpg" in "BMP". Sounds need a mode that fits: "a.wav" with 0 and "a.mp3" with 5
    // give no path.
    const Row rows[] = {
        {"a.wav", true, -3, "/disc/123.tzh\\Wav\\a.wav"},
        {"a.WAV", false, -3, "/prog/Res\\Wav\\a.WAV"},
        {"a.mp3", true, -2, "/disc/123.tzh\\AA1\\a.mp3"},
        {"a.wav", true, -1, "/disc/123.tzh\\Sara\\a.wav"},
        {"a.wav", true, 0, ""},
        {"a.mp3", true, 5, ""},
        {"AA1U01L01.jpg", true, 0, "/disc/123.tzh\\AA1\\AA1U01L01.jpg"},
        {"aa1u01l01.JPG", true, 0, "/disc/123.tzh\\AA1\\aa1u01l01.JPG"},
        {"U01A1.JPG", true, 0, "/disc/123.tzh\\BMP\\U01A1.JPG"},
        {"AA1U02L01.jpg", true, 0, "/disc/123.tzh\\BMP\\AA1U02L01.jpg"},
        {"x.swf", true, 0, "/disc/123.tzh\\AA1\\x.swf"},
        {"x.txt", false, 0, "/prog/Res\\AA1\\x.txt"},
        {"x.tit", true, 0, "/disc/123.tzh\\UNI\\x.tit"},
        {"x.bmp", true, 0, "/disc/123.tzh\\BMP\\x.bmp"},
        {"AA1U01L01.Con", true, 0, "/disc/123.tzh\\UNI\\AA1U01L01.Con"},
        {"AA1U01L01.Can", true, 0, "/disc/123.tzh\\UNI\\AA1U01L01.Can"},
        {"AA1U01L01.var", true, 0, "/prog/Res\\Sara\\AA1U01L01.var"},
        {"AA1U01L01.Cav", false, 0, "/prog/Res\\Sara\\AA1U01L01.Cav"},
        {"param1.def", true, 0, "/prog/Res\\Sara\\param1.def"},
        {"movie.dat", true, 0, "G:\\MPEGAV\\movie.dat"},
        {"movie.dat", false, 3, "G:\\MPEGAV\\movie.dat"},
        {"m.mpg", true, 0, "/disc/123.tzh\\MPG\\AA1\\m.mpg"},
        {"m.wmv", true, 1, "/disc/123.tzh\\MPG\\m.wmv"},
        {"m.wmv", true, -1, ""},
        {"x.dll", false, 0, "/prog/Res\\dll\\x.dll"},
        {"x.mdb", true, 0, "/disc/123.tzh\\mdb\\x.mdb"},
        {"x.cur", true, 0, "/disc/123.tzh\\CUR\\x.cur"},
        {"Index.idx", false, 0, "/disc/Res\\AA1\\Index.idx"},
        {"joined.dlx", true, 0, "/disc/123.tzh\\AA1\\joined.dlx"},
        {"uIndex.dxu", false, 0, "/prog/123.tzh\\AA1\\uIndex.dxu"},
        {"Users.inf", true, 0, "/prog/Res\\Users.inf"},
        {"DataIdx.Far", true, 0, "/disc/123.tzh\\Far\\DataIdx.Far"},
        {"Velmor.fon", true, 0, "/disc/123.tzh\\Fon\\Velmor.fon"},
        {"LIQUIDCR.TTF", true, 0, "/disc/123.tzh\\Fon\\LIQUIDCR.TTF"},
        {"msg.bin", true, 0, "/disc/123.tzh\\bin\\msg.bin"},
        {"autorun.exe", true, 0, "/disc/123.tzh\\ID\\autorun.exe"},
        {"a.sg3", true, 0, "/disc/123.tzh\\SG3\\a.sg3"},
        {"a.ini", false, 0, "/prog/Res\\INI\\a.ini"},
        {"a.sys", false, 0, "/disc/Res\\a.sys"},
        {"ahd4.ind", true, 0, "/disc/123.tzh\\DATA\\Index\\v\\ahd4.ind"},
        {"a.htm", true, 0, "/disc/123.tzh\\htm\\a.htm"},
        {"a.html", true, 0, "/disc/123.tzh\\a.html"},
        {"Book1.xml", true, 0, "/prog/123.tzh\\XmL\\Book1.xml"},
        {"Book1.xml", false, 0, "/prog/Res\\Sara\\Book1.xml"},
        {"help.avi", true, 0, "/disc/123.tzh\\AVI\\help.avi"},
        {"marks.tag", true, 0, "/disc/123.tzh\\Sara\\marks.tag"},
        {"ab", true, 0, "/disc/123.tzh\\ab"},
        {"", false, 0, "/prog/Res\\"},
    };
    for (const Row& r : rows) {
        // The row's inputs are added to the message because a failure doesn't stop the loop and
        // the line number is the same for each row.
        EXPECT_EQ(
            paths->filePath(QString::fromLatin1(r.name), {.courseData = r.fromCourseData, .mode = r.mode}),
            QString::fromLatin1(r.expected))
            << r.name << " fromCourseData=" << r.fromCourseData << " mode=" << r.mode;
    }
}

TEST_F(PathManagerTest, LearnerFilesMoveToThePerUserBaseWhenLimited) {
    setLimited(true);
    // The learner's recording moves even though its course flag is set: "a.wav" with mode -1 goes
    // from "/disc/123.tzh\Sara" to "/appdata/1\Res\Sara". For "Book1.xml" the flag decides, as
    // only the learner's copy moves.
    const Row rows[] = {
        {"a.wav", true, -1, "/appdata/1\\Res\\Sara\\a.wav"},
        {"AA1U01L01.var", true, 0, "/appdata/1\\Res\\Sara\\AA1U01L01.var"},
        {"AA1U01L01.Cav", true, 0, "/appdata/1\\Res\\Sara\\AA1U01L01.Cav"},
        {"param1.def", false, 0, "/appdata/1\\Res\\Sara\\param1.def"},
        {"Book1.xml", false, 0, "/appdata/1\\Res\\Sara\\Book1.xml"},
        {"Users.inf", false, 0, "/appdata/1\\Res\\Users.inf"},
        // Course files and bookmarks stay where they were.
        {"Book1.xml", true, 0, "/prog/123.tzh\\XmL\\Book1.xml"},
        {"marks.tag", false, 0, "/prog/Res\\Sara\\marks.tag"},
        {"a.wav", true, -3, "/disc/123.tzh\\Wav\\a.wav"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(
            paths->filePath(QString::fromLatin1(r.name), {.courseData = r.fromCourseData, .mode = r.mode}),
            QString::fromLatin1(r.expected))
            << r.name;
    }
    // A change of the setting is seen by the next call.
    setLimited(false);
    EXPECT_EQ(paths->filePath(QStringLiteral("Users.inf")), QStringLiteral("/prog/Res\\Users.inf"));
}

TEST_F(PathManagerTest, PerUserBaseCarriesThePackSuffix) {
    // The per-user folder is the edition number followed directly by the pack, so 10 and 6 give
    // "106". "Limited" has to be set for edition 10 here, which setLimited() wouldn't do.
    testsupport::setEdition(10, 6);
    settings->setEditionSetting(10, QStringLiteral("Limited"), QStringLiteral("True"));
    EXPECT_EQ(paths->filePath(QStringLiteral("Users.inf")), QStringLiteral("/appdata/106\\Res\\Users.inf"));
}

TEST_F(PathManagerTest, ContentArchiveOfTheEditionsOwnFolderWins) {
    // A real folder is needed, since the choice depends on what is on disk.
    appState().paths.dataRoot = workspace.folderText();
    const QString own = workspace.folderText() + QStringLiteral("123.tzh\\UNI\\CorvelleV2\\index.COX");
    const QString shared = workspace.folderText() + QStringLiteral("123.tzh\\UNI\\index.COX");
    // Neither archive exists yet, and the shared path is still returned: it is the default, not
    // the result of a search.
    EXPECT_EQ(paths->filePath(QStringLiteral("index.COX"), {.courseData = true}), shared);
    // The edition's folder is found whatever the case of its name on disk.
    workspace.writeFile(QStringLiteral("123.tzh/uni/corvellev2/INDEX.cox"), "x");
    // The path keeps the program's spelling, not the one on disk, and the new file is noticed
    // without a new path manager.
    EXPECT_EQ(paths->filePath(QStringLiteral("index.COX"), {.courseData = true}), own);
}

TEST_F(PathManagerTest, UnsafeLearnerNameGivesNoPath) {
    setLimited(false);
    // Both kinds of slash count as separators, and a leading dot is enough for a refusal even
    // without one, as in ".x".
    for (const char* user : {"..", "../etc", "a\\..\\b", ".x"}) {
        appState().currentUser = QString::fromLatin1(user);
        for (const char* name : {"a.var", "a.Cav", "a.def", "a.tag"})
            EXPECT_EQ(paths->filePath(QString::fromLatin1(name)), QString()) << user << name;
        EXPECT_EQ(paths->filePath(QStringLiteral("a.wav"),
                                  {.courseData = true, .mode = core::PathManager::LearnerSounds}),
                  QString())
            << user;
        EXPECT_EQ(paths->filePath(QStringLiteral("Book1.xml")), QString()) << user;
    }
}

// A learner's folder that is a link, or that lies in a "Res" folder that is one, gives its
// learner no file at all, wherever the link points: "default" made a link to bob's folder would
// otherwise read and write bob's progress, answers, recordings and bookmarks.
TEST_F(PathManagerTest, ALearnerFolderThroughALinkGivesNoPath) {
    const struct {
        // Names the row in the trace of a failed check.
        const char* what;
        bool limited;
        const char* res;   // the "Res" folder, relative to the workspace
        const char* link;  // made a link (to "elsewhere")
        // The learner whose files are asked for while the link is in place.
        const char* user;
        bool listRefused;  // "Users.inf" gives no path either
    } rows[] = {
        {"default links to bob", false, "prog/Res", "prog/Res/default", "default", false},
        {"default links to bob, per-user folder", true, "appdata/1/Res", "appdata/1/Res/default", "default", false},
        {"Res is a link", false, "prog/Res", "prog/Res", "bob", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh workspace for each row keeps one row's links and moved folders out of the next.
        testsupport::TempWorkspace ws;
        appState().paths.programFolder = ws.folderText() + QStringLiteral("prog/");
        appState().paths.appDataFolder = ws.folderText() + QStringLiteral("appdata/");
        setLimited(row.limited);
        const QString res = QString::fromLatin1(row.res);
        // Writing the file also creates bob's folder, which must exist before it can be moved or
        // linked to.
        ws.writeFile(res + QStringLiteral("/bob/Book1.xml"), "bob's");
        ws.makeFolder(QStringLiteral("elsewhere"));
        const QString link = ws.filePath(QString::fromLatin1(row.link));
        if (QString::fromLatin1(row.link) == res) {
            // The whole "Res" folder, with bob's in it, moves away and a link takes its old name,
            // so bob's files could still be reached through it.
            ASSERT_TRUE(QDir().rename(ws.filePath(res), ws.filePath(QStringLiteral("elsewhere/Res"))));
            ASSERT_TRUE(QFile::link(ws.filePath(QStringLiteral("elsewhere/Res")), link));
        } else {
            // QFile::link() takes the target first and the link's name second. The assertion stops
            // the test if no link could be made, as the checks below would then prove nothing.
            ASSERT_TRUE(QFile::link(ws.filePath(res + QStringLiteral("/bob")), link));
        }
        appState().currentUser = QString::fromLatin1(row.user);
        // Only "Book1.xml" exists, and only in bob's folder, so the refusal can't hang on whether
        // the file is there.
        for (const char* name : {"Book1.xml", "a.var", "a.Cav", "param1.def"})
            EXPECT_EQ(paths->filePath(QString::fromLatin1(name)), QString()) << name;
        // Bookmark files stay in the program folder's "Res" folder, also under "Limited".
        if (!row.limited) {
            EXPECT_EQ(paths->filePath(QStringLiteral("a.tag")), QString());
        }
        EXPECT_EQ(paths->filePath(QStringLiteral("a.wav"), {.mode = PathManager::LearnerSounds}), QString());
        // The learner list lies directly in "Res": a link further down, at a learner's folder,
        // leaves it reachable, while a link at "Res" itself doesn't.
        EXPECT_EQ(paths->filePath(QStringLiteral("Users.inf")).isEmpty(), row.listRefused);
        // bob's own folder, where it is no link, still gives bob's files.
        appState().currentUser = QStringLiteral("bob");
        // The same flag fits bob, because his folder is reached through a link only in the row
        // where "Res" is one.
        EXPECT_EQ(paths->filePath(QStringLiteral("Book1.xml")).isEmpty(), row.listRefused);
    }
}

}  // namespace

TEST_F(PathManagerTest, ANamedLearnersFolderLiesBesideTheLearnerList) {
    setLimited(false);
    // Blanks around the name are dropped, and the folder comes back with its closing backslash.
    EXPECT_EQ(paths->learnerFolder(QStringLiteral(" Bob ")), QStringLiteral("/prog/Res\\Bob\\"));
    // A name that isn't allowed gives an empty text here too, not the parent folder.
    EXPECT_EQ(paths->learnerFolder(QStringLiteral("..")), QString());
    setLimited(true);
    EXPECT_EQ(paths->learnerFolder(QStringLiteral("Bob")), QStringLiteral("/appdata/1\\Res\\Bob\\"));
    EXPECT_EQ(paths->learnerResFolder(), QStringLiteral("/appdata/1\\Res\\"));
}

// A path manager given a context of its own places files by that context alone, asked afresh
// at each look-up: two learners' managers side by side, whatever the program runs.
TEST_F(PathManagerTest, AContextOfItsOwnPlacesTheFiles) {
    core::PathContext sara;
    sara.programFolder = QStringLiteral("/sara/");
    sara.dataRoot = QStringLiteral("/copy/");
    sara.appDataFolder = QStringLiteral("/home/");
    sara.editionId = 10;
    sara.packSuffix = QStringLiteral("6");
    sara.resourceDllName = QStringLiteral("Other.dll");
    sara.bookCode = QStringLiteral("BB2");
    sara.unitCode = QStringLiteral("U03");
    // Book and unit code together: three characters of "BB2" and three of "U03".
    sara.unitNameLength = 6;
    sara.currentUser = QStringLiteral("Sara");
    // Copied once the shared fields are filled in, so the two contexts differ only in program
    // folder and learner.
    core::PathContext nora = sara;
    nora.programFolder = QStringLiteral("/nora/");
    nora.currentUser = QStringLiteral("Nora");
    // The capture by reference lets later changes to the context show; a captured copy would
    // freeze it. The contexts are declared first and so outlive the managers that read them.
    const PathManager forSara(*settings, [&sara] { return sara; });
    const PathManager forNora(*settings, [&nora] { return nora; });
    struct Row {
        const char* name;
        core::FileLookup lookup;
        const char* sara;
        const char* nora;
    };
    // The picture rows show which book counts: "BB2U03A01.jpg" goes to the context's book folder,
    // while "AA1U01L01.jpg", which fits the shared state's book and unit, goes to "BMP".
    const Row rows[] = {
        {"a.Cav", {}, "/sara/Res\\Sara\\a.Cav", "/nora/Res\\Nora\\a.Cav"},
        {"a.wav",
         {true, PathManager::LearnerSounds},
         "/copy/123.tzh\\Sara\\a.wav",
         "/copy/123.tzh\\Nora\\a.wav"},
        {"BB2U03A01.jpg",
         {true, 0},
         "/copy/123.tzh\\BB2\\BB2U03A01.jpg",
         "/copy/123.tzh\\BB2\\BB2U03A01.jpg"},
        {"AA1U01L01.jpg",
         {true, 0},
         "/copy/123.tzh\\BMP\\AA1U01L01.jpg",
         "/copy/123.tzh\\BMP\\AA1U01L01.jpg"},
        {"index.COX", {true, 0}, "/copy/123.tzh\\UNI\\index.COX", "/copy/123.tzh\\UNI\\index.COX"},
        {"Users.inf", {}, "/sara/Res\\Users.inf", "/nora/Res\\Users.inf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(forSara.filePath(QString::fromLatin1(row.name), row.lookup), QString::fromLatin1(row.sara));
        EXPECT_EQ(forNora.filePath(QString::fromLatin1(row.name), row.lookup), QString::fromLatin1(row.nora));
    }
    // "Limited" is the context's edition's setting; its per-user base carries the context's pack.
    settings->setEditionSetting(10, QStringLiteral("Limited"), QStringLiteral("True"));
    EXPECT_EQ(forSara.filePath(QStringLiteral("Users.inf")), QStringLiteral("/home/106\\Res\\Users.inf"));
    EXPECT_EQ(forSara.learnerFolder(QStringLiteral("Bob")), QStringLiteral("/home/106\\Res\\Bob\\"));
    // The fixture's own manager still runs as edition 1, so the setting of edition 10 doesn't move
    // its list.
    EXPECT_EQ(paths->filePath(QStringLiteral("Users.inf")), QStringLiteral("/prog/Res\\Users.inf"));
    // A change of the context is seen by the next look-up.
    sara.currentUser = QStringLiteral("Bob");
    // Both changes meet here: the new learner's name, and the per-user base that "Limited" brought
    // in after the rows above.
    EXPECT_EQ(forSara.filePath(QStringLiteral("a.Cav")), QStringLiteral("/home/106\\Res\\Bob\\a.Cav"));
}
