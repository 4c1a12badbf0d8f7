// Several files saved as one: all new, or all old, also when the save fails half-way or stops
// after its commit.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/files/filesetsave.h"
#include "support/tempworkspace.h"

using platform::FileToSave;

namespace {

class FileSetSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = {workspace.writeFile(QStringLiteral("learner/P1.Cav"), "old answers"),
                 workspace.writeFile(QStringLiteral("learner/P1.var"), "old own objects"),
                 workspace.writeFile(QStringLiteral("course/P1.Con"), "old content")};
        marker = platform::saveMarkerPath(workspace.filePath(QStringLiteral("learner")), QStringLiteral("P1"));
    }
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
    QString marker;
};

TEST_F(FileSetSaveTest, ASaveReplacesEveryFileAndLeavesNothingBeside) {
    const QStringList before = everything();
    ASSERT_TRUE(QFile::setPermissions(files[2], QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(files[2]);
    QString error;
    ASSERT_TRUE(platform::saveFilesTogether(marker, newContents(), &error)) << error.toStdString();
    EXPECT_EQ(contents(), savedContents);
    EXPECT_EQ(everything(), before);
    // A file keeps its permissions, as a save in place would.
    EXPECT_EQ(QFile::permissions(files[2]), permissions);
    // New files are made as well.
    const QString added = workspace.filePath(QStringLiteral("course/P2.Con"));
    ASSERT_TRUE(platform::saveFilesTogether(marker, {{files[0], "a"}, {added, "b"}}));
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
    EXPECT_FALSE(platform::saveFilesTogether(marker, contentsWithBlocked, &error));
    EXPECT_TRUE(error.contains(blocked)) << error.toStdString();
    EXPECT_EQ(contents(), oldContents);
    EXPECT_EQ(everything(), before);
}

// A save whose rename fails after the commit stays committed: finishing it later (as the next
// start does) completes it; an unreadable marker names nothing and only goes.
TEST_F(FileSetSaveTest, ACommittedSaveIsCompletedLaterAndAnUnreadableMarkerGoes) {
    // The last file's place holds a folder: its rename fails.
    ASSERT_TRUE(QFile::remove(files[2]));
    ASSERT_TRUE(QDir().mkpath(files[2]));
    QString error;
    EXPECT_FALSE(platform::saveFilesTogether(marker, newContents(), &error));
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(platform::finishInterruptedSaves(workspace.filePath(QStringLiteral("learner"))), 0);
    EXPECT_TRUE(QFile::exists(marker));

    ASSERT_TRUE(QDir(files[2]).removeRecursively());
    EXPECT_EQ(platform::finishInterruptedSaves(workspace.filePath(QStringLiteral("learner"))), 1);
    EXPECT_EQ(contents(), savedContents);
    // Neither the marker nor a staging copy is left.
    EXPECT_EQ(everything().filter(QStringLiteral("/.")), QStringList());

    workspace.writeFile(QStringLiteral("learner/") + QFileInfo(marker).fileName(), "{ not a marker");
    EXPECT_TRUE(platform::finishInterruptedSave(marker));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(contents(), savedContents);
}

}  // namespace
