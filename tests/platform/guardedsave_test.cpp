// Saves that never put back a stale copy: a save over a file that changed since its writer read
// it is refused, and two processes changing one file at once lose none of each other's changes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <future>

#include "platform/files/guardedsave.h"
#include "support/childgate.h"
#include "support/folderlockholder.h"
#include "support/forkedchild.h"
#include "support/readonlyprocess.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

using platform::FileSnapshot;
using platform::GuardedSave;
using testsupport::FolderLockHolder;
using testsupport::ForkedChild;

namespace {

constexpr int kChangesEach = 100;

// The lines of the file that end with their writer's mark.
int linesOf(const QByteArray& bytes, char writer) {
    int count = 0;
    for (const QByteArray& line : bytes.split('\n'))
        count += !line.isEmpty() && line.endsWith(writer) ? 1 : 0;
    return count;
}

}  // namespace

TEST(GuardedSave, ASaveWritesOnlyOverTheFileItsWriterRead) {
    const struct {
        const char* what;
        std::optional<QByteArray> before;              // the file when its writer read it
        std::function<void(const QString&)> meanwhile;  // what another writer did since
        GuardedSave expected;
        std::optional<QByteArray> after;
    } rows[] = {
        {"nobody else wrote", QByteArray("old"), [](const QString&) {}, GuardedSave::Saved, QByteArray("mine")},
        {"nobody else made it", std::nullopt, [](const QString&) {}, GuardedSave::Saved, QByteArray("mine")},
        {"another writer saved it",
         QByteArray("old"),
         [](const QString& path) { platform::saveFileAtomically(path, "theirs"); },
         GuardedSave::ChangedOnDisk,
         QByteArray("theirs")},
        {"another writer made it", std::nullopt,
         [](const QString& path) { platform::saveFileAtomically(path, "theirs"); }, GuardedSave::ChangedOnDisk,
         QByteArray("theirs")},
        {"another writer removed it", QByteArray("old"), [](const QString& path) { QFile::remove(path); },
         GuardedSave::ChangedOnDisk, std::nullopt},
        {"it was written in place with the same size",
         QByteArray("old"),
         [](const QString& path) {
             QFile file(path);
             if (file.open(QIODevice::ReadWrite))
                 file.write("new");
         },
         GuardedSave::ChangedOnDisk,
         QByteArray("new")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::TempWorkspace ws;
        const QString path = ws.filePath(QStringLiteral("Res/default/Book1.xml"));
        ws.makeFolder(QStringLiteral("Res/default"));
        if (row.before)
            ws.writeFile(QStringLiteral("Res/default/Book1.xml"), *row.before);
        const std::optional<FileSnapshot> read = platform::snapshotOf(path);
        ASSERT_TRUE(read);
        row.meanwhile(path);
        QString error;
        EXPECT_EQ(platform::saveIfUnchanged(path, "mine", *read, platform::FileAccess::Shared, &error), row.expected)
            << error.toStdString();
        EXPECT_EQ(QFile::exists(path), row.after.has_value());
        if (row.after) {
            EXPECT_EQ(ws.readFile(QStringLiteral("Res/default/Book1.xml")), *row.after);
        }
    }
}

// A file that cannot be read is neither compared nor changed.
TEST(GuardedSave, AFileThatCannotBeReadIsLeftAlone) {
    testsupport::TempWorkspace ws;
    const QString path = ws.makeFolder(QStringLiteral("Res/Users.inf"));  // a folder in its place
    EXPECT_FALSE(platform::snapshotOf(path));
    bool asked = false;
    EXPECT_EQ(platform::changeFile(path,
                                   [&](const FileSnapshot&) -> std::optional<QByteArray> {
                                       asked = true;
                                       return QByteArray("x");
                                   }),
              platform::FileChange::Unreadable);
    EXPECT_FALSE(asked);
    EXPECT_EQ(platform::saveIfUnchanged(path, "x", FileSnapshot{}), GuardedSave::Failed);
}

// Two processes each make a hundred changes to one file, each reading the file and writing it
// back whole, at the same moments: every change is in the file at the end, through either way
// of saving (a change under the folder's lock, or a save that reads again when it was refused).
TEST(GuardedSave, TwoProcessesChangingOneFileLoseNothing) {
    using Writer = std::function<bool(const QString& path, char mark, int number)>;
    const struct {
        const char* what;
        Writer write;
    } ways[] = {
        {"changeFile",
         [](const QString& path, char mark, int number) {
             return platform::changeFile(path, [&](const FileSnapshot& now) -> std::optional<QByteArray> {
                        return now.bytes + QByteArray::number(number) + mark + '\n';
                    }) == platform::FileChange::Saved;
         }},
        {"saveIfUnchanged, read again when refused",
         [](const QString& path, char mark, int number) {
             for (;;) {
                 const std::optional<FileSnapshot> read = platform::snapshotOf(path);
                 if (!read)
                     return false;
                 const GuardedSave saved =
                     platform::saveIfUnchanged(path, read->bytes + QByteArray::number(number) + mark + '\n', *read);
                 if (saved != GuardedSave::ChangedOnDisk)
                     return saved == GuardedSave::Saved;
             }
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        testsupport::TempWorkspace ws;
        const QString path = ws.writeFile(QStringLiteral("Res/default/list.txt"), {});
        const testsupport::ChildGate gate;
        const auto writer = [&](char mark) {
            return [&, mark] {
                if (!gate.pass())
                    return false;
                for (int i = 1; i <= kChangesEach; ++i) {
                    if (!way.write(path, mark, i))
                        return false;
                    ForkedChild::reportStep();
                }
                return true;
            };
        };
        ForkedChild a(writer('a'));
        ForkedChild b(writer('b'));
        gate.letThrough(2);
        ASSERT_TRUE(a.waitForEnd());
        ASSERT_TRUE(b.waitForEnd());
        const QByteArray bytes = ws.readFile(QStringLiteral("Res/default/list.txt"));
        EXPECT_EQ(linesOf(bytes, 'a'), kChangesEach);
        EXPECT_EQ(linesOf(bytes, 'b'), kChangesEach);
        std::printf("%s: %d changes said done, %d in the file\n", way.what, a.steps() + b.steps(),
                    linesOf(bytes, 'a') + linesOf(bytes, 'b'));
    }
}

// A writer killed with SIGKILL while it holds the folder's write lock leaves no lock behind:
// the next change goes through.
TEST(GuardedSave, AWriterKilledWhileHoldingTheFolderStopsNoOne) {
    testsupport::TempWorkspace ws;
    const QString folder = ws.makeFolder(QStringLiteral("Res/default"));
    const QString path = ws.writeFile(QStringLiteral("Res/default/list.txt"), "1\n");
    ForkedChild holder([&] {
        const platform::FolderWriteLock lock(folder);
        ForkedChild::reportStep();
        for (;;)
            ::pause();
        return true;
    });
    ASSERT_TRUE(holder.waitForSteps(1));
    holder.kill();
    EXPECT_EQ(platform::changeFile(path, [](const FileSnapshot& now) -> std::optional<QByteArray> {
                  return now.bytes + "2\n";
              }),
              platform::FileChange::Saved);
    EXPECT_EQ(ws.readFile(QStringLiteral("Res/default/list.txt")), QByteArray("1\n2\n"));
}

// A folder another process holds for good (any process that can read it can) freezes no save:
// the save waits a short while, then fails like any failed save, the old file kept and the folder
// named; while the folder stays held, the next save fails without waiting. Once it is let go,
// saves go through again.
TEST(GuardedSave, AFolderHeldByAnotherProcessFailsTheSaveAfterAShortWait) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "held by a process that can only read the folder" : "held by another process");
        if (const QString missing = testsupport::whyNoProcessCanOnlyRead(); readOnly && !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        testsupport::TempWorkspace ws;
        const QString folder = ws.makeFolder(QStringLiteral("Res/default"));
        ASSERT_TRUE(FolderLockHolder::openToEveryone({ws.path(), ws.filePath(QStringLiteral("Res")), folder}));
        const QString path = ws.writeFile(QStringLiteral("Res/default/list.txt"), "old\n");
        FolderLockHolder holder(folder, readOnly);
        ASSERT_TRUE(holder.holds());

        for (const char* attempt : {"first save", "next save"}) {
            SCOPED_TRACE(attempt);
            auto save = std::async(std::launch::async, [&] {
                QString error;
                const GuardedSave result =
                    platform::saveIfUnchanged(path, "new\n", {true, "old\n"}, platform::FileAccess::Shared, &error);
                return std::make_pair(result, error);
            });
            const bool ended = save.wait_for(std::chrono::milliseconds(testsupport::PatientWaitMs)) ==
                               std::future_status::ready;
            if (!ended)
                holder.letGo();  // lets the save go on, so that the test ends
            ASSERT_TRUE(ended) << "the save waited for the folder without end";
            const auto [result, error] = save.get();
            EXPECT_EQ(result, GuardedSave::Failed);
            EXPECT_TRUE(error.contains(folder)) << error.toStdString();
            EXPECT_EQ(ws.readFile(QStringLiteral("Res/default/list.txt")), QByteArray("old\n"));
        }
        holder.letGo();
        EXPECT_EQ(platform::saveIfUnchanged(path, "new\n", {true, "old\n"}), GuardedSave::Saved);
    }
}

// A save that holds one folder keeps no save of another folder waiting.
TEST(GuardedSave, ASaveHoldingOneFolderKeepsNoOtherFolderWaiting) {
    testsupport::TempWorkspace ws;
    const QString first = ws.writeFile(QStringLiteral("first/list.txt"), "1\n");
    const QString second = ws.writeFile(QStringLiteral("second/list.txt"), "1\n");
    std::promise<void> inside;
    std::promise<void> goOn;
    auto holding = std::async(std::launch::async, [&] {
        return platform::changeFile(first, [&](const FileSnapshot& now) -> std::optional<QByteArray> {
            inside.set_value();
            goOn.get_future().wait();
            return now.bytes + "2\n";
        });
    });
    inside.get_future().wait();
    auto other = std::async(std::launch::async, [&] {
        return platform::saveIfUnchanged(second, "1\n2\n", {true, "1\n"});
    });
    const bool ended =
        other.wait_for(std::chrono::milliseconds(testsupport::PatientWaitMs)) == std::future_status::ready;
    goOn.set_value();
    EXPECT_TRUE(ended) << "the save of another folder waited for the first";
    EXPECT_EQ(other.get(), GuardedSave::Saved);
    EXPECT_EQ(holding.get(), platform::FileChange::Saved);
    EXPECT_EQ(ws.readFile(QStringLiteral("first/list.txt")), QByteArray("1\n2\n"));
    EXPECT_EQ(ws.readFile(QStringLiteral("second/list.txt")), QByteArray("1\n2\n"));
}

// A save on the windows' thread that waits for a folder another process holds lets the thread
// handle its events meanwhile, and the saves those events start wait for nothing: into the
// folder waited for, or into one that the waiting save holds, they fail at once and leave the
// file as it was (the waiting save's change is not cut into); into a free folder they go through.
TEST(GuardedSave, SavesStartedWhileASaveWaitsWaitForNothing) {
    testsupport::TempWorkspace ws;
    const QString heldFolder = ws.makeFolder(QStringLiteral("held"));
    const QString held = ws.writeFile(QStringLiteral("held/list.txt"), "1\n");
    const QString mine = ws.writeFile(QStringLiteral("mine/list.txt"), "1\n");
    const QString free = ws.writeFile(QStringLiteral("free/list.txt"), "1\n");
    FolderLockHolder holder(heldFolder, false);
    ASSERT_TRUE(holder.holds());

    struct Meanwhile {
        const char* what;
        QString path;
        GuardedSave expected;
        QByteArray after;
        bool ranWhileWaiting;
        std::optional<GuardedSave> result;
        QString error;
        qint64 tookMs;
    } rows[] = {
        {"into the folder waited for", held, GuardedSave::Failed, "1\n", false, {}, {}, -1},
        {"into the folder the waiting save holds", mine, GuardedSave::Failed, "1\nouter\n", false, {}, {}, -1},
        {"into a free folder", free, GuardedSave::Saved, "1\nqueued\n", false, {}, {}, -1},
    };
    bool waiting = false;
    QObject context;  // its end takes back the calls that never ran
    for (Meanwhile& row : rows) {
        QMetaObject::invokeMethod(
            &context,
            [&row, &waiting] {
                row.ranWhileWaiting = waiting;
                QElapsedTimer took;
                took.start();
                row.result = platform::saveIfUnchanged(row.path, "1\nqueued\n", {true, "1\n"},
                                                       platform::FileAccess::Shared, &row.error);
                row.tookMs = took.elapsed();
            },
            Qt::QueuedConnection);
    }
    waiting = true;
    QString innerError;
    std::optional<GuardedSave> inner;
    const platform::FileChange outer =
        platform::changeFile(mine, [&](const FileSnapshot& now) -> std::optional<QByteArray> {
            inner = platform::saveIfUnchanged(held, "1\nouter\n", {true, "1\n"}, platform::FileAccess::Shared,
                                              &innerError);
            return now.bytes + "outer\n";
        });
    waiting = false;

    EXPECT_EQ(outer, platform::FileChange::Saved);
    EXPECT_EQ(inner, GuardedSave::Failed);
    EXPECT_TRUE(innerError.contains(heldFolder)) << innerError.toStdString();
    for (const Meanwhile& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_TRUE(row.ranWhileWaiting);
        EXPECT_EQ(row.result, row.expected);
        if (row.expected == GuardedSave::Failed) {
            EXPECT_TRUE(row.error.contains(QFileInfo(row.path).absolutePath())) << row.error.toStdString();
        }
        EXPECT_EQ(platform::snapshotOf(row.path)->bytes, row.after);
        std::printf("a save %s while a save waits: %lld ms\n", row.what, static_cast<long long>(row.tookMs));
    }
}
