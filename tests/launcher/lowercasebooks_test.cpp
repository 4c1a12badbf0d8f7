// Edition 18's books "k3" and "k4" carry lower-case book codes, while their folders and files
// on a course copy are written in upper case: the page window must still find them.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "launcherfixture.h"
#include "platform/files/winpath.h"

using core::appState;

namespace {

struct BookFile {
    const char* name;  // after the book code and unit code; the book code comes first
    qint16 mode;
    const char* onDisk;  // below the data root, "%1" the book code in upper case
};

class LowerCaseBooksTest : public launchertest::LauncherFixture {
protected:
    launchertest::FakeStartPage startPage;
};

// Pressing "k3" and "k4" (and the current-book element after "k3"), the page window finds the
// book's picture index, a unit page picture, a book sound and a book movie in folders and
// files named in upper case.
TEST_F(LowerCaseBooksTest, LowerCaseBookCodesFindUpperCaseFiles) {
    const BookFile files[] = {
        {"Start.idx", 0, "123.TZH/%1/START.IDX"},
        {"q01.jpg", 0, "123.TZH/%1/%1UAAQ01.JPG"},
        {"01.wav", core::PathManager::BookSounds, "123.TZH/%1/%1UAA01.WAV"},
        {"01.wmv", core::PathManager::BookMovies, "123.TZH/MPG/%1/%1UAA01.WMV"},
    };
    for (const char* upper : {"K3", "K4"}) {
        for (const BookFile& f : files)
            workspace.writeFile(QString::fromLatin1(f.onDisk).arg(QString::fromLatin1(upper)), "x");
    }
    appState().paths.dataRoot = platform::folderText(workspace.path());
    appState().paths.archiveIndexName = QStringLiteral("Start.idx");
    appState().edition.editionId = 18;

    std::vector<std::pair<QString, QStringList>> found;  // book code, the files' paths here
    windows.onPageWindow = [&] {
        const core::AppState& s = appState();
        QStringList resolved;
        for (const BookFile& f : files) {
            const QString name = QString::fromLatin1(f.name);
            const QString full = name == QStringLiteral("Start.idx")
                                     ? s.paths.archiveIndexName
                                     : s.edition.bookCode + s.book.unitCode + name;
            resolved << platform::resolvePath(paths->filePath(full, {.courseData = true, .mode = f.mode}));
        }
        found.emplace_back(s.edition.bookCode, resolved);
    };
    const launcher::LaunchAction* action = launcher::findLaunchAction(QStringLiteral("ButtonClickHobarth"));
    ASSERT_NE(action, nullptr);
    for (qint16 element : {2, 3, 2, 11})
        launcher::LaunchEngine(services(), startPage).press(*action, element);

    const char* expected[][2] = {{"k3", "K3"}, {"k4", "K4"}, {"k3", "K3"}, {"k3", "K3"}};
    ASSERT_EQ(found.size(), std::size(expected));
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i));
        EXPECT_EQ(found[i].first, QString::fromLatin1(expected[i][0]));
        for (size_t k = 0; k < std::size(files); ++k) {
            const QString onDisk = workspace.filePath(
                QString::fromLatin1(files[k].onDisk).arg(QString::fromLatin1(expected[i][1])));
            EXPECT_EQ(found[i].second[k], onDisk);
            EXPECT_TRUE(QFileInfo(found[i].second[k]).isFile()) << found[i].second[k].toStdString();
        }
    }
}

}  // namespace
