// Restores go into a learner's folder as one act: staged beside it, recorded in a journal, then
// carried out; what a stopped program left is finished or thrown away by the next start.
#include "core/learners/folderrestore.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <functional>

#include "platform/files/atomicsave.h"
#include "support/foldersnapshot.h"
#include "support/learnerdatatakenover.h"
#include "support/tempworkspace.h"
#include "support/untouchedfiles.h"

namespace {

using Files = QMap<QString, QByteArray>;

class FolderRestoreTest : public ::testing::Test {
protected:
    QString res(const QString& relative = {}) const {
        return workspace.filePath(QStringLiteral("Res/") + relative);
    }
    void write(const QString& relative, const QByteArray& bytes) const {
        workspace.writeFile(QStringLiteral("Res/") + relative, bytes);
    }
    // Every entry under a folder of "Res" (or "Res" itself) with its bytes, folders and links
    // marked (a link is not followed).
    Files contents(const QString& relative = {}) const {
        return testsupport::folderSnapshot(QDir::cleanPath(res(relative)));
    }
    static bool writeBytes(QFileDevice& out, const QByteArray& bytes) {
        return out.write(bytes) == bytes.size();
    }

    testsupport::TempWorkspace workspace;
};

TEST_F(FolderRestoreTest, ACommittedRestoreRemovesMovesInAndLeavesNothingBeside) {
    write(QStringLiteral("ann/a.xml"), "old a");
    write(QStringLiteral("ann/b.xml"), "old b");
    write(QStringLiteral("ann/keep.xml"), "keep");
    core::FolderRestore restore(res(QStringLiteral("ann")));
    QString error;
    ASSERT_TRUE(restore.begin(&error)) << error.toStdString();
    ASSERT_TRUE(restore.stage(
        QStringLiteral("a.xml"), [](QFileDevice& f) { return writeBytes(f, "first"); }, &error));
    ASSERT_TRUE(restore.stage(
        QStringLiteral("c.xml"), [](QFileDevice& f) { return writeBytes(f, "new c"); }, &error));
    // A later file of the same name replaces the earlier one.
    ASSERT_TRUE(restore.stage(
        QStringLiteral("a.xml"), [](QFileDevice& f) { return writeBytes(f, "new a"); }, &error));
    // a.xml is replaced rather than removed; a name that is not there is passed over.
    const core::FolderRestore::Result result =
        restore.commit({QStringLiteral("a.xml"), QStringLiteral("b.xml"), QStringLiteral("gone.xml")});
    EXPECT_TRUE(result.committed);
    EXPECT_EQ(result.moved, 2);
    EXPECT_TRUE(result.missed.isEmpty());
    EXPECT_EQ(
        contents(),
        (Files{
            {"ann", "<folder>"}, {"ann/a.xml", "new a"}, {"ann/c.xml", "new c"}, {"ann/keep.xml", "keep"}}));
}

TEST_F(FolderRestoreTest, ARestoreThatFailsOrIsDroppedBeforeItsCommitChangesNothing) {
    write(QStringLiteral("ann/a.xml"), "old a");
    const Files before = contents();
    {
        core::FolderRestore restore(res(QStringLiteral("ann")));
        QString error;
        ASSERT_TRUE(restore.begin(&error));
        ASSERT_TRUE(restore.stage(
            QStringLiteral("a.xml"), [](QFileDevice& f) { return writeBytes(f, "new"); }, &error));
        EXPECT_FALSE(restore.stage(
            QStringLiteral("b.xml"), [](QFileDevice&) { return false; }, &error));
        EXPECT_FALSE(restore.stage(
            QStringLiteral("../out.xml"), [](QFileDevice& f) { return writeBytes(f, "x"); }, &error));
    }
    EXPECT_EQ(contents(), before);
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath(QStringLiteral("out.xml"))));
}

// A restore into learner data that another program took meanwhile (the lock file deleted, or the
// folder replaced, and what stands there now locked by that program) writes nothing there, whether the folder was lost before the
// restore began or while it staged its files, and also where the data is reached through a link,
// by the lock or by the restore: the failure names that program, and the learner's folder is as
// it was, with nothing beside it.
TEST_F(FolderRestoreTest, ARestoreIntoLearnerDataAnotherProgramTookWritesNothing) {
    using Linked = testsupport::LinkedLearnerData;
    using Taken = testsupport::LearnerDataTakenOver;
    for (const testsupport::WayAndLoss& each : testsupport::eachWayAndLoss()) {
        const Linked::Way& way = each.way;
        const Taken::Loss loss = each.loss;
        for (const bool lostWhileStaging : {false, true}) {
            // A copy made while the restore staged its files would hold them: only a lock file
            // goes then.
            if (lostWhileStaging && loss != Taken::Loss::LockFileDeleted)
                continue;
            SCOPED_TRACE(testing::Message()
                         << way.name << ", " << Taken::lossName(loss) << ", "
                         << (lostWhileStaging ? "lost while staging" : "lost before the restore"));
            testsupport::TempWorkspace data;
            const Linked linked(data.path());
            ASSERT_TRUE(linked.made());
            data.writeFile(QStringLiteral("real/Res/ann/a.xml"), "old a");
            const QString res = data.filePath(QStringLiteral("real/Res"));
            const Files before = testsupport::folderSnapshot(res + QStringLiteral("/ann"));
            testsupport::LearnerDataTakenOver taken(linked.forLock(way, QStringLiteral("Res")));
            ASSERT_TRUE(taken.keep());
            if (!lostWhileStaging) {
                ASSERT_TRUE(taken.takeOver(loss));
            }
            int stepsOnDisk = 0;
            QString error;
            {
                core::FolderRestore restore(linked.forWrites(way, QStringLiteral("Res/ann")));
                restore.afterStep = [&stepsOnDisk] { ++stepsOnDisk; };
                const bool begun = restore.begin(&error);
                EXPECT_EQ(begun, lostWhileStaging);
                if (begun) {
                    ASSERT_TRUE(taken.takeOver());
                    EXPECT_FALSE(restore.stage(
                        QStringLiteral("a.xml"), [](QFileDevice& f) { return writeBytes(f, "new a"); },
                        &error));
                }
            }
            EXPECT_EQ(stepsOnDisk,
                      lostWhileStaging ? 1 : 0);  // the staging folder, made while the folder was kept
            EXPECT_TRUE(error.contains(QLatin1String(testsupport::LearnerDataTakenOver::OtherProgram)))
                << error.toStdString();
            EXPECT_EQ(testsupport::folderSnapshot(res + QStringLiteral("/ann")), before);
            EXPECT_EQ(QDir(res).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      (QStringList{QStringLiteral(".courseplayer.lock"), QStringLiteral("ann")}));
        }
    }
}

TEST_F(FolderRestoreTest, ALinkIsNoFolderToRestoreInto) {
    workspace.writeFile(QStringLiteral("elsewhere/mine.xml"), "mine");
    QDir().mkpath(res());
    ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("elsewhere")), res(QStringLiteral("eve"))));
    core::FolderRestore restore(res(QStringLiteral("eve")));
    QString error;
    EXPECT_FALSE(restore.begin(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(), (Files{{"eve", "<link>"}}));
    EXPECT_EQ(QDir(workspace.filePath(QStringLiteral("elsewhere")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"mine.xml"});
}

// What a stopped restore can leave in "Res", laid out by hand as the next start finds it: a
// restore whose journal was saved is carried out (however far it had come), one without a
// saved journal is thrown away, and nothing of either stays beside the learners' folders.
TEST_F(FolderRestoreTest, TheNextStartFinishesOrThrowsAwayWhatAStoppedRestoreLeft) {
    const QByteArray journal = R"({"folder": "ann", "remove": ["b.xml"], "move": ["a.xml", "c.xml"]})";
    const Files oldAnn{{"ann", "<folder>"}, {"ann/a.xml", "old a"}, {"ann/b.xml", "old b"}};
    const Files newAnn{{"ann", "<folder>"}, {"ann/a.xml", "new a"}, {"ann/c.xml", "new c"}};
    const struct {
        const char* label;
        Files left;  // beside ann's old files
        Files after;
    } cases[] = {
        {"staged, no journal",
         {{".ann.restore-AbC123/a.xml", "new a"}, {".ann.restore-AbC123/c.xml", "new c"}},
         oldAnn},
        {"stopped while saving the journal",
         {{".ann.restore-AbC123/a.xml", "new a"}, {".ann.restore-AbC123.journal.XyZ789", journal.left(20)}},
         oldAnn},
        {"a journal that is not whole",
         {{".ann.restore-AbC123/a.xml", "new a"}, {".ann.restore-AbC123.journal", journal.left(30)}},
         oldAnn},
        {"a journal that names a file outside the folder",
         {{".ann.restore-AbC123/a.xml", "new a"},
          {".ann.restore-AbC123.journal", R"({"folder": "ann", "remove": ["../b.xml"], "move": []})"}},
         oldAnn},
        {"a journal saved, nothing carried out",
         {{".ann.restore-AbC123/a.xml", "new a"},
          {".ann.restore-AbC123/c.xml", "new c"},
          {".ann.restore-AbC123.journal", journal}},
         newAnn},
        {"a journal saved, carried out half way",
         {{"ann/b.xml", "<gone>"},
          {"ann/a.xml", "new a"},
          {".ann.restore-AbC123/c.xml", "new c"},
          {".ann.restore-AbC123.journal", journal}},
         newAnn},
        {"carried out, the journal still there",
         {{"ann/b.xml", "<gone>"},
          {"ann/a.xml", "new a"},
          {"ann/c.xml", "new c"},
          {".ann.restore-AbC123/", ""},
          {".ann.restore-AbC123.journal", journal}},
         newAnn},
        {"carried out, the staging folder still there",
         {{"ann/b.xml", "<gone>"},
          {"ann/a.xml", "new a"},
          {"ann/c.xml", "new c"},
          {".ann.restore-AbC123/", ""}},
         newAnn},
        {"a journal left alone",
         {{"ann/b.xml", "<gone>"},
          {"ann/a.xml", "new a"},
          {"ann/c.xml", "new c"},
          {".ann.restore-AbC123.journal", journal}},
         newAnn},
        {"the journal of another learner's folder",
         {{".ann.restore-AbC123/a.xml", "new a"},
          {".ann.restore-AbC123.journal", R"({"folder": "bob", "remove": [], "move": ["a.xml"]})"}},
         oldAnn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(res()).removeRecursively();
        write(QStringLiteral("ann/a.xml"), "old a");
        write(QStringLiteral("ann/b.xml"), "old b");
        for (auto it = c.left.begin(); it != c.left.end(); ++it) {
            if (it.value() == "<gone>")
                QFile::remove(res(it.key()));
            else if (it.key().endsWith(u'/'))
                QDir().mkpath(res(it.key()));
            else
                write(it.key(), it.value());
        }
        ASSERT_TRUE(testsupport::makeLookUntouched(res()));
        core::finishInterruptedRestores(res());
        EXPECT_EQ(contents(), c.after);
    }
}

// A staging folder that a program touched within the last minute may belong to a restore
// under way in another program: it is left alone. Other hidden entries are never touched, and
// a journal is never carried out through a link.
TEST_F(FolderRestoreTest, TheNextStartLeavesRestoresUnderWayAndOtherEntriesAlone) {
    workspace.writeFile(QStringLiteral("elsewhere/b.xml"), "mine");
    write(QStringLiteral(".ann.restore-AbC123/a.xml"), "new a");  // under way
    write(QStringLiteral(".settings"), "hidden");
    write(QStringLiteral(".bob.restore-toolong1/a.xml"), "not a staging folder of ours");
    ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("elsewhere")), res(QStringLiteral("eve"))));
    write(QStringLiteral(".eve.restore-DeF456/a.xml"), "new a");
    write(QStringLiteral(".eve.restore-DeF456.journal"),
          R"({"folder": "eve", "remove": ["b.xml"], "move": ["a.xml"]})");
    ASSERT_TRUE(testsupport::makeLookUntouched(res(QStringLiteral(".eve.restore-DeF456"))));
    ASSERT_TRUE(testsupport::makeLookUntouched(res(QStringLiteral(".eve.restore-DeF456.journal"))));
    ASSERT_TRUE(testsupport::makeLookUntouched(res(QStringLiteral(".bob.restore-toolong1"))));

    EXPECT_EQ(core::finishInterruptedRestores(res()), 1);
    EXPECT_EQ(contents(), (Files{{".ann.restore-AbC123", "<folder>"},
                                 {".ann.restore-AbC123/a.xml", "new a"},
                                 {".bob.restore-toolong1", "<folder>"},
                                 {".bob.restore-toolong1/a.xml", "not a staging folder of ours"},
                                 {".settings", "hidden"},
                                 {"eve", "<link>"}}));
    EXPECT_EQ(workspace.readFile(QStringLiteral("elsewhere/b.xml")), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath(QStringLiteral("elsewhere/a.xml"))));
}

// What a stopped restore left, as someone else laid it out: a staged entry that is a link to a
// file outside (moved in, the learner's next save would write through it) or a folder, a link
// where a staged file goes, or a journal that is a pipe or larger than a journal can be. The next
// start moves nothing in and changes nothing outside the staging folder: it and its journal are
// set aside as they are, and the learner's next save stays in the folder.
TEST_F(FolderRestoreTest, TheNextStartSetsAsideARestoreThatWouldMoveInAnythingButAFile) {
    const QString outside = workspace.filePath(QStringLiteral("outside/secret.txt"));
    const QByteArray journal = R"({"folder": "ann", "remove": [], "move": ["a.xml", "Progress2.xml"]})";
    const QString staging = QStringLiteral(".ann.restore-AbC123");
    const struct {
        const char* label;
        std::function<void()> lay;
    } cases[] = {
        {"a staged link to a file outside",
         [&] {
             write(staging + QStringLiteral(".journal"), journal);
             QFile::link(outside, res(staging + QStringLiteral("/Progress2.xml")));
         }},
        {"a staged folder",
         [&] {
             write(staging + QStringLiteral(".journal"), journal);
             write(staging + QStringLiteral("/Progress2.xml/inside.xml"), "inside");
         }},
        {"a link where a staged file goes",
         [&] {
             write(staging + QStringLiteral(".journal"), journal);
             write(staging + QStringLiteral("/Progress2.xml"), "new progress");
             QFile::link(outside, res(QStringLiteral("ann/Progress2.xml")));
         }},
        {"a journal that is a pipe",
         [&] {
             write(staging + QStringLiteral("/Progress2.xml"), "new progress");
             ::mkfifo(QFile::encodeName(res(staging + QStringLiteral(".journal"))).constData(), 0600);
         }},
        {"a journal larger than a journal can be",
         [&] {
             write(staging + QStringLiteral("/Progress2.xml"), "new progress");
             write(staging + QStringLiteral(".journal"), journal + QByteArray(17 * 1024 * 1024, ' '));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(workspace.path()).removeRecursively();
        QDir().mkpath(workspace.path());
        workspace.writeFile(QStringLiteral("outside/secret.txt"), "secret");
        write(QStringLiteral("ann/a.xml"), "old a");
        write(staging + QStringLiteral("/a.xml"), "new a");
        c.lay();
        ASSERT_TRUE(testsupport::makeLookUntouched(res()));
        // Every entry stays as it was; the staging folder and the journal only change names.
        Files expected;
        const Files before = testsupport::folderSnapshot(workspace.path());
        for (auto it = before.begin(); it != before.end(); ++it) {
            QString name = it.key();
            if (name.startsWith(QStringLiteral("Res/") + staging + QStringLiteral(".journal")))
                name.insert(name.size(), QStringLiteral(".set-aside"));
            else if (name.startsWith(QStringLiteral("Res/") + staging))
                name.insert(4 + staging.size(), QStringLiteral(".set-aside"));
            expected.insert(name, it.value());
        }

        EXPECT_EQ(core::finishInterruptedRestores(res()), 1);
        EXPECT_EQ(testsupport::folderSnapshot(workspace.path()), expected);
        if (!before.contains(QStringLiteral("Res/ann/Progress2.xml"))) {
            platform::saveFileAtomically(res(QStringLiteral("ann/Progress2.xml")), "the learner's save");
            EXPECT_EQ(workspace.readFile(QStringLiteral("outside/secret.txt")), QByteArray("secret"));
        }
        // Set aside, the restore is not looked at again.
        EXPECT_EQ(core::finishInterruptedRestores(res()), 0);
    }
}

}  // namespace
