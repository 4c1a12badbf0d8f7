#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "filetimes.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "support/tempworkspace.h"

using platform::resolvePath;

namespace {

// A course folder as copied from a disc, its names in the case the disc happened to use.
class WinPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ws.writeFile(QStringLiteral("Course/Unit1/Page.DAT"), "p");
        ws.writeFile(QStringLiteral("Course/Unit1/École.txt"), "e");
        ws.makeFolder(QStringLiteral("Course/Empty"));
        ws.makeFolder(QStringLiteral("Twins/Data"));
        ws.makeFolder(QStringLiteral("Twins/DATA"));
    }

    // The workspace path written as the program writes paths: "\" separators.
    QString windowsRoot() const {
        QString root = ws.path();
        return root.replace(u'/', u'\\');
    }

    testsupport::TempWorkspace ws;
};

// Puts the current folder back when a test changes it.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const QString& folder) : old_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~ScopedCurrentFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

}  // namespace

TEST_F(WinPathTest, MatchesExistingComponentsWithoutRegardToCase) {
    struct Case {
        QString written;   // after the workspace root
        QString expected;  // after the workspace path
    };
    const std::vector<Case> cases = {
        {"\\COURSE\\unit1\\page.dat", "/Course/Unit1/Page.DAT"},
        {"/course/UNIT1/PAGE.dat", "/Course/Unit1/Page.DAT"},
        {"\\Course/unit1\\Page.dat", "/Course/Unit1/Page.DAT"},          // mixed separators
        {"\\\\course\\\\unit1\\\\page.dat", "/Course/Unit1/Page.DAT"},   // doubled separators
        {"\\course\\unit1\\ÉCOLE.TXT", "/Course/Unit1/École.txt"},        // beyond ASCII
        {"\\course\\unit1\\..\\UNIT1\\page.dat", "/Course/Unit1/Page.DAT"},
        {"\\course\\.\\unit1\\page.dat", "/Course/Unit1/Page.DAT"},
        {"\\course\\unit1\\", "/Course/Unit1/"},                          // trailing separator kept
        {"\\course\\empty/", "/Course/Empty/"},
        {"\\course\\New.ini", "/Course/New.ini"},                         // missing file as written
        {"\\course\\NewDir\\unit1\\page.dat", "/Course/NewDir/unit1/page.dat"},  // and all after it
        {"\\course\\NewDir\\", "/Course/NewDir/"},
        {"\\Twins\\Data", "/Twins/Data"},                                 // an exact match wins
        {"\\Twins\\DATA", "/Twins/DATA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(resolvePath(windowsRoot() + c.written), ws.path() + c.expected);
    }
}

// A name read from a Windows-1256 field holds the Persian yeh and kaf, a file copied from Windows
// or named on Linux may hold the Arabic ones: either form finds the file, in folders and files.
TEST_F(WinPathTest, MatchesEitherFormOfYehAndKaf) {
    const QString arabicYeh(QChar(0x064A)), persianYeh(QChar(0x06CC));
    const QString arabicKaf(QChar(0x0643)), persianKaf(QChar(0x06A9));
    ws.writeFile(
        QStringLiteral("Course/A") + arabicYeh + QStringLiteral("/B") + arabicKaf + QStringLiteral(".txt"),
        "a");
    ws.writeFile(QStringLiteral("Course/C") + persianKaf + persianYeh + QStringLiteral(".dat"), "p");
    ws.writeFile(QStringLiteral("Course/D") + arabicYeh, "1");  // both forms on disk: an exact match wins
    ws.writeFile(QStringLiteral("Course/D") + persianYeh, "2");
    const struct {
        QString written;   // after the workspace root
        QString expected;  // after the workspace path
    } cases[] = {
        {"\\course\\a" + persianYeh + "\\b" + persianKaf + ".TXT",
         "/Course/A" + arabicYeh + "/B" + arabicKaf + ".txt"},
        {"\\Course\\A" + arabicYeh + "\\B" + persianKaf + ".txt",
         "/Course/A" + arabicYeh + "/B" + arabicKaf + ".txt"},
        {"\\Course\\c" + arabicKaf + arabicYeh + ".dat", "/Course/C" + persianKaf + persianYeh + ".dat"},
        {"\\Course\\C" + arabicKaf + persianYeh + ".DAT", "/Course/C" + persianKaf + persianYeh + ".dat"},
        {"\\Course\\D" + arabicYeh, "/Course/D" + arabicYeh},
        {"\\Course\\D" + persianYeh, "/Course/D" + persianYeh},
        // Another letter that looks alike is not taken for the yeh.
        {"\\Course\\A" + QString(QChar(0x0649)), "/Course/A" + QString(QChar(0x0649))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(resolvePath(windowsRoot() + c.written), ws.path() + c.expected);
    }
}

TEST_F(WinPathTest, AmbiguousCaseMatchPicksOneOfTheFolders) {
    const QString resolved = resolvePath(windowsRoot() + QStringLiteral("\\twins\\data"));
    EXPECT_TRUE(resolved == ws.path() + QStringLiteral("/Twins/Data") ||
                resolved == ws.path() + QStringLiteral("/Twins/DATA"))
        << resolved.toStdString();
}

TEST_F(WinPathTest, RelativePathsStartAtTheCurrentFolder) {
    ScopedCurrentFolder current(ws.filePath(QStringLiteral("Course")));
    EXPECT_EQ(resolvePath(QStringLiteral("UNIT1\\page.dat")),
              QDir::currentPath() + QStringLiteral("/Unit1/Page.DAT"));
    EXPECT_EQ(resolvePath(QStringLiteral("..\\course\\unit1")),
              QDir::cleanPath(QDir::currentPath() + QStringLiteral("/../Course/Unit1")));
}

TEST(WinPath, TextsNamingNoPlaceHereGiveEmpty) {
    for (const char* text : {"", "C:", "c:\\Program Files\\x.exe", "G:/course", "z:relative"})
        EXPECT_EQ(resolvePath(QString::fromUtf8(text)), QString()) << text;
}

TEST(WinPath, RootStaysRoot) {
    EXPECT_EQ(resolvePath(QStringLiteral("\\")), QStringLiteral("/"));
    EXPECT_EQ(resolvePath(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(WinPath, StartsWithDriveLetter) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"C:", true},     {"c:\\", true},     {"D:/data", true}, {"", false},
        {"C", false},     {":\\x", false},    {"1:\\x", false},  {"\\C:", false},
        {"\xc3\x89:", false},  // a letter, but no drive letter
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::startsWithDriveLetter(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(WinPath, FolderTextEndsInOneSeparator) {
    EXPECT_EQ(platform::folderText(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(platform::folderText(QStringLiteral("/a/b//")), QStringLiteral("/a/b/"));
    EXPECT_EQ(platform::folderText(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(WinPath, PlainFileNamesStayInTheirFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"card.jpg", true},      {"AA1U01L01.Cav", true}, {"clip_1500.wav", true}, {"a.b.c", true},
        {"", false},             {"..", false},           {"..\\x.var", false},    {"../x.var", false},
        {"sub\\x.var", false},   {"sub/x.var", false},    {"C:x.var", false},      {"x..var", false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(platform::isPlainFileName(QString::fromLatin1(name)), plain) << name;
}

// The resolver keeps the listings of folders where it had to match without regard to case. A
// folder changed after such a match, by anyone and however quietly, is listed again.
TEST(WinPathListings, AFolderChangedAfterAMatchIsListedAgain) {
    testsupport::TempWorkspace ws;
    struct Case {
        const char* what;
        std::function<bool(const QString& folder)> change;
        const char* written;  // after the case's folder
        const char* before;   // what it resolves to before the change, and after it
        const char* after;
    };
    const Case cases[] = {
        {"a file written by another program", [](const QString& folder) {
             QFile file(folder + QStringLiteral("/New.txt"));
             return file.open(QIODevice::WriteOnly);
         }, "\\NEW.TXT", "/NEW.TXT", "/New.txt"},
        {"a file written with the folder's modification time put back", [](const QString& folder) {
             const auto before = platform::stampOf(folder);
             QFile file(folder + QStringLiteral("/New.txt"));
             return before && file.open(QIODevice::WriteOnly) && filetimes::putModifiedTimeBack(folder, *before);
         }, "\\NEW.TXT", "/NEW.TXT", "/New.txt"},
        {"a file renamed from another name", [](const QString& folder) {
             return QFile::rename(folder + QStringLiteral("/Old.txt"), folder + QStringLiteral("/New.txt"));
         }, "\\NEW.TXT", "/NEW.TXT", "/New.txt"},
        {"a file saved atomically", [](const QString& folder) {
             return platform::saveFileAtomically(folder + QStringLiteral("/New.txt"), "n");
         }, "\\NEW.TXT", "/NEW.TXT", "/New.txt"},
        {"a folder renamed to another case", [](const QString& folder) {
             return QDir(folder).rename(QStringLiteral("Unit1"), QStringLiteral("x")) &&
                    QDir(folder).rename(QStringLiteral("x"), QStringLiteral("unit1"));
         }, "\\UNIT1\\page.DAT", "/Unit1/Page.dat", "/unit1/Page.dat"},
    };
    std::vector<QString> folders;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString folder = QStringLiteral("Folder%1").arg(i);
        ws.writeFile(folder + QStringLiteral("/Old.txt"), "o");
        ws.writeFile(folder + QStringLiteral("/Unit1/Page.dat"), "p");
        folders.push_back(ws.filePath(folder));
    }
    for (const QString& folder : folders) {
        ASSERT_TRUE(filetimes::waitUntilSettled(folder));
        ASSERT_TRUE(filetimes::waitUntilSettled(folder + QStringLiteral("/Unit1")));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const QString written = folders[i] + QString::fromUtf8(c.written);
        EXPECT_EQ(resolvePath(written), folders[i] + QString::fromUtf8(c.before));
        ASSERT_TRUE(c.change(folders[i]));
        EXPECT_EQ(resolvePath(written), folders[i] + QString::fromUtf8(c.after));
    }
}

// A folder changed within the same clock tick as the listing keeps its times; the listing
// taken then is not kept.
TEST(WinPathListings, AnEntryAddedRightAfterAMissIsFound) {
    testsupport::TempWorkspace ws;
    const QString folder = ws.makeFolder(QStringLiteral("Folder"));
    const auto before = platform::stampOf(folder);
    ASSERT_TRUE(before);
    EXPECT_EQ(resolvePath(folder + QStringLiteral("/new.txt")), folder + QStringLiteral("/new.txt"));
    ws.writeFile(QStringLiteral("Folder/New.txt"), "n");
    ASSERT_TRUE(filetimes::putModifiedTimeBack(folder, *before));
    EXPECT_EQ(resolvePath(folder + QStringLiteral("/new.txt")), folder + QStringLiteral("/New.txt"));
}
