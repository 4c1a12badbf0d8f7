// A page's object files are saved as one act: a program killed while it saves them leaves the
// page as it was before or as it was after, never some files of each, once the next start has
// looked at what the save left.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QDirIterator>
#include <QProcessEnvironment>

#include "core/corefixture.h"
#include "core/learners/learnerfolders.h"
#include "core/startup/programexit.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "platform/files/winpath.h"
#include "platform/fonts/programfonts.h"
#include "support/fakemessageboxes.h"
#include "support/killedsaves.h"

using namespace coursedata;

namespace {

const char* const FolderVariable = "CP_TEST_PAGE_FOLDER";
const QString Page = QStringLiteral("AA1U01L01");
// Design mode writes all three files of the page: its authored objects with the course, the
// learner's own objects and answers in the learner's folder.
constexpr quint8 Kinds[] = {1, 2, 4};
constexpr PageFileModes Design{.designMode = true};

// The program's folders inside `folderText`.
void usePageFolders(const QString& folderText) {
    core::AppState& s = core::appState();
    s.edition.editionId = 1;
    s.edition.resourceDllName = QStringLiteral("CorvelleV2.dll");
    s.currentUser = QStringLiteral("default");
    s.paths.dataRoot = folderText + QStringLiteral("disc/");
    s.paths.programFolder = folderText + QStringLiteral("program/");
    s.paths.tempFolder = folderText + QStringLiteral("temp/");
}

// The page before (one object per file) and after (two per file), every object named after its
// version and file.
PageObjectList objectsOf(char name, int count) {
    PageObjectList objects;
    for (const quint8 kind : Kinds) {
        for (int i = 0; i < count; ++i) {
            PageObject o;
            o.fileType = kind;
            o.type = 2;
            o.picID = QStringLiteral("%1%2-%3").arg(QLatin1Char(name)).arg(kind).arg(i);
            objects.push_back(o);
        }
    }
    return objects;
}

const PageObjectList Before = objectsOf('A', 1);
const PageObjectList After = objectsOf('B', 2);

QStringList namesOf(const PageObjectList& objects) {
    QStringList names;
    for (const PageObject& o : objects)
        names.append(o.picID.trimmed());
    return names;
}

QString pageFile(const core::PathManager& paths, quint8 kind) {
    return platform::resolvePath(
        paths.filePath(PageObjectFiles::objectFileName(Page, kind), {.courseData = true}));
}

// The names of the objects the page's files hold now, file by file in the order of Kinds.
QStringList namesOnDisk(const core::PathManager& paths) {
    QStringList names;
    for (const quint8 kind : Kinds)
        names += namesOf(readPageObjectFile(pageFile(paths, kind)).value_or(PageObjectList()));
    return names;
}

class PageFileSaveTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        usePageFolders(workspace.folderText());
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
        folders = std::make_unique<core::LearnerFolders>(*settings, messages, *exit);
    }
    // Every file of the workspace but the settings store, to show what a save left behind.
    QStringList filesAround() const {
        QStringList all;
        QDirIterator it(workspace.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next().mid(workspace.path().size() + 1);
            if (!file.endsWith(QStringLiteral(".reg")))
                all.append(file);
        }
        all.sort();
        return all;
    }

    QStringList hiddenFiles() const {
        QStringList hidden;
        for (const QString& file : filesAround()) {
            // A cut-off save of the marker itself leaves a copy that goes once it is a minute
            // old, like the copies beside single files.
            static const QRegularExpression markerCopy(QStringLiteral("\\.save-marker\\.[A-Za-z0-9]{6}$"));
            if (QFileInfo(file).fileName().startsWith(u'.') && !markerCopy.match(file).hasMatch())
                hidden.append(file);
        }
        return hidden;
    }

    testsupport::FakeMessageBoxes messages;
    platform::ProgramFonts fonts;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::LearnerFolders> folders;
};

}  // namespace

// The child side of the test below, which runs it in a process of its own; CTest does not list
// it (tests/CMakeLists.txt); run with the others, outside a child, it is skipped.
TEST(PageFileSaveKillChild, SavesOverAndOver) {
    if (!testsupport::SaveKiller::isChild())
        GTEST_SKIP() << "runs only as the child of a kill test";
    const QString folder = qEnvironmentVariable(FolderVariable);
    platform::Registry registry(folder + QStringLiteral("user.reg"), folder + QStringLiteral("machine.reg"));
    core::RegistryAccess access(registry);
    core::SettingsStores settings(access);
    core::PathManager paths(settings);
    usePageFolders(folder);
    PageObjectFiles files(paths);
    testsupport::SaveKiller::keepSaving([&files](int round) {
        files.savePage(Page, DefaultPageFileKinds, round % 2 == 0 ? After : Before, Design);
    });
}

TEST_F(PageFileSaveTest, AKilledSaveLeavesThePageOfBeforeOrOfAfter) {
    PageObjectFiles files(*paths);
    ASSERT_TRUE(files.savePage(Page, DefaultPageFileKinds, Before, Design).ok);
    QProcessEnvironment environment;
    environment.insert(QString::fromLatin1(FolderVariable), workspace.folderText());
    testsupport::SaveKiller killer(QStringLiteral("PageFileSaveKillChild.SavesOverAndOver"), environment);
    int leftBehind = 0;
    QStringList firstLeftBehind;
    const testsupport::KillTally tally = killer.run(200, 20000, [&] {
        folders->removeSaveLeftovers();
        // The copies a killed single-file save leaves go once they are a minute old; what the
        // save of several files stages (hidden files) must be gone at once.
        const QStringList hidden = hiddenFiles();
        if (!hidden.isEmpty() && leftBehind++ == 0)
            firstLeftBehind = hidden;
        const QStringList read = namesOnDisk(*paths);
        return read == namesOf(Before) ? testsupport::FoundSet::Old
               : read == namesOf(After) ? testsupport::FoundSet::New
                                        : testsupport::FoundSet::Mixed;
    });
    EXPECT_EQ(tally.kills, 200);
    EXPECT_EQ(tally.mixed, 0) << tally.summary();
    EXPECT_EQ(leftBehind, 0) << firstLeftBehind.join(u' ').toStdString();
    // Both outcomes were seen: the kills fell on the saves, not before them.
    EXPECT_GT(tally.sawOld, 0);
    EXPECT_GT(tally.sawNew, 0);
}

// A file of the page that cannot be written keeps the others from being written, and the save
// says which files and why; a read-only file left alone on purpose is no failure to report.
TEST_F(PageFileSaveTest, AFileThatCannotBeWrittenKeepsThePageAsItWasAndIsNamed) {
    PageObjectFiles files(*paths);
    ASSERT_TRUE(files.savePage(Page, DefaultPageFileKinds, Before, Design).ok);
    const Outcome saved = files.savePage(Page, DefaultPageFileKinds, After, Design);
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.failure, QString());

    QFile::setPermissions(pageFile(*paths, 2), QFile::ReadOwner);
    const Outcome readOnly = files.savePage(Page, DefaultPageFileKinds, Before, Design);
    EXPECT_FALSE(readOnly.ok);
    EXPECT_EQ(readOnly.failure, QString());
    QFile::setPermissions(pageFile(*paths, 2), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(files.savePage(Page, DefaultPageFileKinds, Before, Design).ok);

    // The course's folder of authored files is a file now: nothing can be written there.
    const QString courseFolder = workspace.filePath(QStringLiteral("disc/123.tzh/UNI"));
    ASSERT_TRUE(QDir(courseFolder).removeRecursively());
    workspace.writeFile(QStringLiteral("disc/123.tzh/UNI"), "not a folder");
    const QStringList filesBefore = filesAround();
    const Outcome failed = files.savePage(Page, DefaultPageFileKinds, After, Design);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.failure.startsWith(QStringLiteral("The page AA1U01L01 could not be saved in:")))
        << failed.failure.toStdString();
    for (const quint8 kind : Kinds)
        EXPECT_TRUE(failed.failure.contains(pageFile(*paths, kind))) << int(kind);
    EXPECT_EQ(namesOf(readPageObjectFile(pageFile(*paths, 2)).value()), QStringList{QStringLiteral("A2-0")});
    EXPECT_EQ(namesOf(readPageObjectFile(pageFile(*paths, 4)).value()), QStringList{QStringLiteral("A4-0")});
    EXPECT_EQ(filesAround(), filesBefore);
}
