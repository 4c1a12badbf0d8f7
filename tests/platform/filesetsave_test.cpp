// Several files saved as one: all new, or all old, also when the save fails half-way or stops
// after its commit. What a marker names is acted on only in the marker's own folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "platform/files/filesetsave.h"
#include "support/foldersnapshot.h"
#include "support/tempworkspace.h"

using platform::FileToSave;

namespace {

const QString Set = QStringLiteral("P1");

class FileSetSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = {workspace.writeFile(QStringLiteral("learner/P1.Cav"), "old answers"),
                 workspace.writeFile(QStringLiteral("learner/P1.var"), "old own objects"),
                 workspace.writeFile(QStringLiteral("course/P1.Con"), "old content")};
    }
    QString folder(const char* name) const { return workspace.filePath(QString::fromLatin1(name)); }
    QStringList bothFolders() const { return {folder("learner"), folder("course")}; }
    std::vector<FileToSave> newContents() const {
        return {{files[0], "new answers"}, {files[1], "new own objects"}, {files[2], "new content"}};
    }
    QList<QByteArray> contents() const {
        QList<QByteArray> all;
        for (const QString& file : files) {
            QFile f(file);
            all.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)"));
        }
        return all;
    }
    // Every file in the workspace, hidden ones included.
    QStringList everything() const {
        QStringList all;
        QDirIterator it(workspace.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all.append(it.next().mid(workspace.path().size() + 1));
        all.sort();
        return all;
    }

    const QList<QByteArray> oldContents{"old answers", "old own objects", "old content"};
    const QList<QByteArray> savedContents{"new answers", "new own objects", "new content"};
    testsupport::TempWorkspace workspace;
    QStringList files;
};

TEST_F(FileSetSaveTest, ASaveReplacesEveryFileAndLeavesNothingBeside) {
    const QStringList before = everything();
    ASSERT_TRUE(QFile::setPermissions(files[2], QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(files[2]);
    QString error;
    ASSERT_TRUE(platform::saveFilesTogether(Set, newContents(), &error)) << error.toStdString();
    EXPECT_EQ(contents(), savedContents);
    EXPECT_EQ(everything(), before);
    // A file keeps its permissions, as a save in place would.
    EXPECT_EQ(QFile::permissions(files[2]), permissions);
    // New files are made as well.
    const QString added = workspace.filePath(QStringLiteral("course/P2.Con"));
    ASSERT_TRUE(platform::saveFilesTogether(Set, {{files[0], "a"}, {added, "b"}}));
    EXPECT_EQ(workspace.readFile(QStringLiteral("course/P2.Con")), QByteArray("b"));
}

// A file that cannot be written before the commit: every file keeps its old content and the
// staging copies of the others go.
TEST_F(FileSetSaveTest, AFileThatCannotBeWrittenLeavesEveryFileOld) {
    const QString blocked = workspace.filePath(QStringLiteral("blocked/P1.Can"));
    workspace.writeFile(QStringLiteral("blocked"), "a file where the folder should be");
    const QStringList before = everything();
    std::vector<FileToSave> contentsWithBlocked = newContents();
    contentsWithBlocked.push_back({blocked, "new answers of the course"});
    QString error;
    EXPECT_FALSE(platform::saveFilesTogether(Set, contentsWithBlocked, &error));
    EXPECT_TRUE(error.contains(blocked)) << error.toStdString();
    EXPECT_EQ(contents(), oldContents);
    EXPECT_EQ(everything(), before);
}

// A save whose rename fails after the commit stays committed, in both folders it writes in:
// finishing it later (as the next read of the page does) completes it; a marker that is no
// marker names nothing and only goes.
TEST_F(FileSetSaveTest, ACommittedSaveIsCompletedLaterAndAFileThatIsNoMarkerGoes) {
    // The last file's place holds a folder: its rename fails.
    ASSERT_TRUE(QFile::remove(files[2]));
    ASSERT_TRUE(QDir().mkpath(files[2]));
    QString error;
    EXPECT_FALSE(platform::saveFilesTogether(Set, newContents(), &error));
    EXPECT_TRUE(error.contains(files[2])) << error.toStdString();
    EXPECT_TRUE(QFile::exists(platform::saveMarkerPath(folder("course"), Set)));

    ASSERT_TRUE(QDir(files[2]).removeRecursively());
    const platform::SaveRecovery recovery = platform::finishInterruptedSave(bothFolders(), Set);
    EXPECT_EQ(recovery.finished, 1);
    EXPECT_TRUE(recovery.setAside.empty());
    EXPECT_EQ(contents(), savedContents);
    // Neither a marker nor a staging copy is left.
    EXPECT_EQ(everything().filter(QStringLiteral("/.")), QStringList());

    workspace.writeFile(QStringLiteral("learner/.P1.save-marker"), "{ not a marker");
    EXPECT_EQ(platform::finishInterruptedSave(bothFolders(), Set).setAside.size(), 0u);
    EXPECT_EQ(everything().filter(QStringLiteral("/.")), QStringList());
    EXPECT_EQ(contents(), savedContents);
}

// A committed save that can never be completed (a folder stays where its file should go) is set
// aside once, touching nothing; the saves after it are no longer refused for it.
TEST_F(FileSetSaveTest, ASaveThatCannotBeCompletedIsSetAsideAndNoLongerBlocksTheNextSave) {
    const QString data = workspace.makeFolder(QStringLiteral("learner/Data"));
    workspace.writeFile(QStringLiteral("learner/Data/inside"), "kept");
    workspace.writeFile(QStringLiteral("learner/.staged.Data"), "staged");
    const QString marker = platform::saveMarkerPath(folder("learner"), Set);
    workspace.writeFile(QStringLiteral("learner/.P1.save-marker"),
                        R"({"state": "committed", "files": [")" + data.toUtf8() + R"("]})");
    const testsupport::FolderSnapshot before = testsupport::folderSnapshot(workspace.path());

    QString error;
    ASSERT_TRUE(platform::saveFilesTogether(Set, newContents(), &error)) << error.toStdString();
    EXPECT_EQ(contents(), savedContents);
    // The marker lies beside its old name; the folder and the staging copy are as they were.
    testsupport::FolderSnapshot expected = before;
    expected.insert(QStringLiteral("learner/.P1.save-marker.set-aside"), expected.take(QStringLiteral("learner/.P1.save-marker")));
    for (int i = 0; i < files.size(); ++i)
        expected.insert(QDir(workspace.path()).relativeFilePath(files[i]), savedContents[i]);
    EXPECT_EQ(testsupport::folderSnapshot(workspace.path()), expected);
    EXPECT_FALSE(QFileInfo::exists(marker));
    ASSERT_TRUE(platform::saveFilesTogether(Set, newContents(), &error)) << error.toStdString();
}

// A link planted where a staging copy is written (a folder copied from elsewhere): the save
// writes its copy in the folder, not where the link leads.
TEST_F(FileSetSaveTest, ALinkInTheStagingCopysPlaceIsNotWrittenThrough) {
    const QString outside = workspace.writeFile(QStringLiteral("outside/secret.txt"), "secret");
    ASSERT_TRUE(QFile::link(outside, folder("learner") + QStringLiteral("/.staged.P1.Cav")));
    QString error;
    ASSERT_TRUE(platform::saveFilesTogether(Set, newContents(), &error)) << error.toStdString();
    EXPECT_EQ(contents(), savedContents);
    EXPECT_FALSE(QFileInfo(files[0]).isSymLink());
    EXPECT_EQ(workspace.readFile(QStringLiteral("outside/secret.txt")), QByteArray("secret"));
}

// A marker lies in a learner's folder ("Res/default") as a disc, a copy or another user left it.
// Whatever it names, nothing outside that folder changes and nothing appears outside it, and
// in it only the marker moves aside; the save is reported as set aside, once.
TEST_F(FileSetSaveTest, ACraftedMarkerChangesNothingOutsideItsFolder) {
    const QString outside = workspace.filePath(QStringLiteral("outside"));
    const QString own = workspace.filePath(QStringLiteral("Res/default"));
    const QString markerName = QStringLiteral(".P1.save-marker");
    const QString marker = own + u'/' + markerName;
    auto markerText = [](const char* state, const QString& entry) {
        return QStringLiteral(R"({"state": "%1", "files": ["%2"]})").arg(QLatin1String(state), entry).toUtf8();
    };
    const struct {
        const char* label;
        std::function<void()> craft;
    } cases[] = {
        {"an absolute path outside",
         [&] { workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"),
                                   markerText("committed", outside + QStringLiteral("/victim.txt"))); }},
        {"a save being prepared, naming a file outside",
         [&] { workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"),
                                   markerText("prepared", outside + QStringLiteral("/victim.txt"))); }},
        {"another learner's file, through \"..\"",
         [&] { workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"),
                                   markerText("committed", own + QStringLiteral("/../bob/Book1.xml"))); }},
        {"a path relative to the working folder",
         [&] { workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"),
                                   markerText("committed", QDir::current().relativeFilePath(
                                                               outside + QStringLiteral("/victim.txt")))); }},
        {"a path through a link in the folder",
         [&] { workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"),
                                   markerText("committed", own + QStringLiteral("/link/made.txt"))); }},
        {"a staging copy that is a link",
         [&] {
             workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"),
                                 markerText("committed", own + QStringLiteral("/Book1.xml")));
             QFile::link(outside + QStringLiteral("/victim.txt"), own + QStringLiteral("/.staged.Book1.xml"));
         }},
        {"a committed file whose place holds a link",
         [&] {
             workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"),
                                 markerText("committed", own + QStringLiteral("/Progress.xml")));
             workspace.writeFile(QStringLiteral("Res/default/.staged.Progress.xml"), "planted");
             QFile::link(outside + QStringLiteral("/victim.txt"), own + QStringLiteral("/Progress.xml"));
         }},
        {"a marker that is a link",
         [&] {
             workspace.writeFile(QStringLiteral("outside/marker.json"),
                                 markerText("committed", outside + QStringLiteral("/victim.txt")));
             QFile::link(outside + QStringLiteral("/marker.json"), marker);
         }},
        {"a marker that is a pipe",
         [&] { ::mkfifo(QFile::encodeName(marker).constData(), 0600); }},
        {"a marker larger than a marker can be",
         [&] {
             QByteArray text = markerText("committed", own + QStringLiteral("/Book1.xml"));
             text.append(QByteArray(platform::MaxSaveMarkerBytes, ' '));
             workspace.writeFile(QStringLiteral("Res/default/.P1.save-marker"), text);
             workspace.writeFile(QStringLiteral("Res/default/.staged.Book1.xml"), "planted");
         }},
    };
    const struct {
        const char* label;
        std::function<platform::SaveRecovery()> recover;
    } recoveries[] = {
        {"at start-up", [&] { return platform::finishInterruptedSaves(own); }},
        {"at a read of the page", [&] { return platform::finishInterruptedSave({own, outside}, Set); }},
    };
    for (const auto& recovery : recoveries) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(recovery.label) + ": " + c.label);
            QDir(workspace.filePath(QStringLiteral("Res"))).removeRecursively();
            QDir(outside).removeRecursively();
            QDir(workspace.filePath(QStringLiteral("elsewhere"))).removeRecursively();
            workspace.writeFile(QStringLiteral("Res/default/Book1.xml"), "mine");
            workspace.writeFile(QStringLiteral("Res/bob/Book1.xml"), "bob's");
            workspace.writeFile(QStringLiteral("Res/bob/.staged.Book1.xml"), "planted");
            workspace.writeFile(QStringLiteral("outside/victim.txt"), "victim");
            workspace.writeFile(QStringLiteral("outside/.staged.victim.txt"), "planted");
            workspace.makeFolder(QStringLiteral("elsewhere"));
            workspace.writeFile(QStringLiteral("elsewhere/.staged.made.txt"), "planted");
            ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("elsewhere")), own + QStringLiteral("/link")));
            c.craft();
            testsupport::FolderSnapshot before = testsupport::folderSnapshot(workspace.path());

            const platform::SaveRecovery recovered = recovery.recover();
            EXPECT_EQ(recovered.finished, 0);
            ASSERT_EQ(recovered.setAside.size(), 1u);
            EXPECT_EQ(recovered.setAside[0].setName, Set);
            EXPECT_EQ(recovered.setAside[0].folders, QStringList{own});
            before.insert(QStringLiteral("Res/default/.P1.save-marker.set-aside"),
                          before.take(QStringLiteral("Res/default/.P1.save-marker")));
            EXPECT_EQ(testsupport::folderSnapshot(workspace.path()), before);
            // Set aside, it is not reported again.
            EXPECT_TRUE(recovery.recover().setAside.empty());
        }
    }
}

}  // namespace
