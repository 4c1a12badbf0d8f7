// One program at a time on one folder of data: the folder's lock, held by real processes, killed
// with SIGKILL, and in the places where no lock can be had.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

#include "platform/files/atomicsave.h"
#include "platform/media/wavfilewriter.h"
#include "platform/runtime/datafolderlock.h"
#include "support/childgate.h"
#include "support/forkedchild.h"
#include "support/learnerdatatakenover.h"
#include "support/refusingdisk.h"
#include "support/tempworkspace.h"

using platform::DataFolderLock;
using Result = DataFolderLock::Result;
using testsupport::ForkedChild;

namespace {

const char* const kLockChildFolder = "CP_TEST_DATALOCK_FOLDER";

QString lockFileOf(const QString& folder) {
    return folder + u'/' + QString::fromUtf16(DataFolderLock::LockFileName);
}

// Another program, started anew (it shares nothing with this one, not even a descriptor): tries
// the folder once and tells what it found.
QByteArray tryInAnotherProgram(const QString& folder) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kLockChildFolder), folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DataFolderLockChild.TriesOnce")});
    if (!child.waitForFinished(30000))
        return "no answer";
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("result=");
    return at < 0 ? QByteArray("no answer") : out.mid(at, out.indexOf('\n', at) - at).trimmed();
}

// A holder that takes the folder and keeps it until it is killed.
bool holdUntilKilled(const QString& folder, const QString& program) {
    DataFolderLock lock;
    if (lock.take(folder, program) != Result::Taken)
        return false;
    ForkedChild::reportStep();
    for (;;)
        ::pause();
}

QString ownUserName() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

}  // namespace

// The child side of the tests below; skipped when the program runs on its own.
TEST(DataFolderLockChild, TriesOnce) {
    if (qEnvironmentVariableIsEmpty(kLockChildFolder))
        GTEST_SKIP() << "runs only as the child of another test";
    DataFolderLock lock;
    const Result result = lock.take(qEnvironmentVariable(kLockChildFolder), QStringLiteral("the child"));
    const DataFolderLock::Holder& holder = lock.holder();
    std::printf("result=%s process=%lld program=%s\n",
                result == Result::Taken           ? "taken"
                : result == Result::InUse         ? "in-use"
                : result == Result::EntryInTheWay ? "in-the-way"
                                                  : "no-lock",
                static_cast<long long>(holder.processId), holder.program.toUtf8().constData());
    std::fflush(stdout);
}

// The second program is refused and told who holds the folder; once the holder is killed with
// SIGKILL, the lock it held is gone with it and the next program takes the folder at once.
TEST(DataFolderLock, ASecondProgramIsRefusedUntilTheHolderIsKilled) {
    testsupport::TempWorkspace ws;
    const QString folder = ws.makeFolder(QStringLiteral("Res"));
    ForkedChild holder([&] { return holdUntilKilled(folder, QStringLiteral("Relvano English1 (edition 10, pack 6)")); });
    ASSERT_TRUE(holder.waitForSteps(1));

    DataFolderLock second;
    ASSERT_EQ(second.take(folder, QStringLiteral("second")), Result::InUse);
    EXPECT_EQ(second.holder().processId, holder.pid());
    EXPECT_EQ(second.holder().program, QStringLiteral("Relvano English1 (edition 10, pack 6)"));
    EXPECT_EQ(second.holder().user, ownUserName());
    EXPECT_FALSE(second.isHeld());

    holder.kill();
    ASSERT_TRUE(holder.stoppedBySignal());
    // What the killed holder wrote of itself is still in the file; it refuses nobody.
    EXPECT_TRUE(QFile(lockFileOf(folder)).size() > 0);
    EXPECT_EQ(second.take(folder, QStringLiteral("second")), Result::Taken);
    EXPECT_TRUE(second.isHeld());
    EXPECT_EQ(tryInAnotherProgram(folder),
              "result=in-use process=" + QByteArray::number(qint64(::getpid())) + " program=second");

    // A program that ends lets go, and says nothing of itself any longer.
    second.release();
    EXPECT_EQ(QFile(lockFileOf(folder)).size(), 0);
    EXPECT_EQ(tryInAnotherProgram(folder), "result=taken process=0 program=");
}

// Within one program the folder it holds is held once: a second take shares it, and the folder
// stays held until the last of them lets go. Taking another folder lets go of the first.
TEST(DataFolderLock, OneProgramHoldsAFolderOnce) {
    testsupport::TempWorkspace ws;
    const QString res = ws.makeFolder(QStringLiteral("Res"));
    const QString other = ws.makeFolder(QStringLiteral("other/Res"));
    DataFolderLock first;
    DataFolderLock alsoFirst;
    ASSERT_EQ(first.take(res, QStringLiteral("me")), Result::Taken);
    ASSERT_EQ(alsoFirst.take(res + u'/', QStringLiteral("me")), Result::Taken);
    alsoFirst.release();
    EXPECT_TRUE(tryInAnotherProgram(res).startsWith("result=in-use")) << "still held by the first";
    ASSERT_EQ(first.take(other, QStringLiteral("me")), Result::Taken);
    EXPECT_TRUE(tryInAnotherProgram(res).startsWith("result=taken"));
    EXPECT_TRUE(tryInAnotherProgram(other).startsWith("result=in-use"));
}

// Where no lock can be had the answer is NoLock at once, with the reason: the program then goes
// on without a lock rather than refuse every start.
// A read-only folder whose lock file is there already is locked all the same.
TEST(DataFolderLock, PlacesWithoutALockAreSaidAtOnce) {
    testsupport::TempWorkspace ws;
    {
        SCOPED_TRACE("no folder");
        DataFolderLock lock;
        EXPECT_EQ(lock.take(ws.filePath(QStringLiteral("missing")), QStringLiteral("me")), Result::NoLock);
        EXPECT_FALSE(lock.problem().isEmpty());
        EXPECT_FALSE(lock.isHeld());
    }

    for (const bool lockFileBefore : {false, true}) {
        SCOPED_TRACE(lockFileBefore ? "read-only, lock file made before" : "read-only, no lock file");
        testsupport::RefusingDisk disk;
        disk.writeFile(QStringLiteral("Res/default/Book1.xml"), "x");
        if (lockFileBefore)
            disk.writeFile(QStringLiteral("Res/") + QString::fromUtf16(DataFolderLock::LockFileName), {});
        if (!disk.refuse(testsupport::RefusingDisk::Way::ReadOnly))
            continue;
        DataFolderLock lock;
        EXPECT_EQ(lock.take(disk.filePath(QStringLiteral("Res")), QStringLiteral("me")),
                  lockFileBefore ? Result::Taken : Result::NoLock)
            << lock.problem().toStdString();
    }
}

// Something that is no plain file in the lock file's place cannot switch the lock off: no program
// takes the folder (each is told which entry is in the way), the entry is never followed, opened
// through or removed, and what a link points to is left as it was.
TEST(DataFolderLock, AnEntryInTheLockFilesPlaceRefusesEveryProgram) {
    testsupport::TempWorkspace ws;
    const QString target = ws.writeFile(QStringLiteral("elsewhere/target.txt"), "keep");
    const QString missing = ws.filePath(QStringLiteral("elsewhere/missing.txt"));
    const struct {
        const char* what;
        std::function<bool(const QString& lockFile)> make;
        const char* kind;
    } rows[] = {
        {"a link to a file", [&](const QString& lockFile) { return QFile::link(target, lockFile); }, "a link"},
        {"a dangling link", [&](const QString& lockFile) { return QFile::link(missing, lockFile); }, "a link"},
        {"a pipe", [](const QString& lockFile) { return ::mkfifo(QFile::encodeName(lockFile).constData(), 0644) == 0; },
         "a pipe"},
        {"a folder", [](const QString& lockFile) { return QDir().mkdir(lockFile); }, "a folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString folder = ws.makeFolder(QString::fromLatin1(row.what).replace(u' ', u'-'));
        const QString lockFile = lockFileOf(folder);
        ASSERT_TRUE(row.make(lockFile));
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(lockFile).constData(), &before), 0);
        for (const bool makeFile : {true, false}) {
            DataFolderLock lock;
            EXPECT_EQ(lock.take(folder, QStringLiteral("me"), makeFile), Result::EntryInTheWay);
            EXPECT_EQ(lock.problem(), QStringLiteral("%1 is %2, not the lock file").arg(lockFile, QLatin1String(row.kind)));
            EXPECT_FALSE(lock.isHeld());
        }
        EXPECT_TRUE(tryInAnotherProgram(folder).startsWith("result=in-the-way"));
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(lockFile).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    EXPECT_EQ(ws.readFile(QStringLiteral("elsewhere/target.txt")), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A lock file deleted, or replaced by another renamed over it, while a program holds it is taken
// back by that program before its next save, so that a program started after the save is still
// refused. When another program took the new file first, the save is not made and says so.
TEST(DataFolderLock, ALockFileDeletedOrReplacedWhileHeldIsTakenBackBeforeTheNextSave) {
    const struct {
        const char* what;
        std::function<void(const QString& lockFile, const QString& folder)> meanwhile;
        bool anotherTakesIt;  // another program takes the folder before the holder's save
    } rows[] = {
        {"deleted", [](const QString& lockFile, const QString&) { QFile::remove(lockFile); }, false},
        {"renamed over",
         [](const QString& lockFile, const QString& folder) {
             QFile other(folder + QStringLiteral("/other"));
             if (other.open(QIODevice::WriteOnly))
                 other.write("process=1\n");
             other.close();
             ::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(lockFile).constData());
         },
         false},
        {"deleted and taken by another program", [](const QString& lockFile, const QString&) { QFile::remove(lockFile); },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::TempWorkspace ws;
        const QString folder = ws.makeFolder(QStringLiteral("Res"));
        const QString learnerFile = folder + QStringLiteral("/default/Book1.xml");
        testsupport::ChildGate gate;
        ForkedChild holder([&] {
            DataFolderLock lock;
            if (lock.take(folder, QStringLiteral("the holder")) != Result::Taken)
                return false;
            ForkedChild::reportStep();
            if (!gate.pass())
                return false;
            QString problem;
            const bool saved = platform::saveFileAtomically(learnerFile, "saved", platform::FileAccess::Shared, &problem);
            if (saved == row.anotherTakesIt)
                return false;
            if (!saved && !problem.contains(folder))
                return false;
            ForkedChild::reportStep();
            for (;;)
                ::pause();
        });
        ASSERT_TRUE(holder.waitForSteps(1));
        row.meanwhile(lockFileOf(folder), folder);
        DataFolderLock another;
        if (row.anotherTakesIt) {
            ASSERT_EQ(another.take(folder, QStringLiteral("another")), Result::Taken);
        }
        gate.letThrough(1);
        ASSERT_TRUE(holder.waitForSteps(2));
        if (row.anotherTakesIt) {
            EXPECT_FALSE(QFileInfo::exists(learnerFile));
            continue;
        }
        EXPECT_EQ(ws.readFile(QStringLiteral("Res/default/Book1.xml")), QByteArray("saved"));
        DataFolderLock second;
        EXPECT_EQ(second.take(folder, QStringLiteral("second")), Result::InUse);
        EXPECT_EQ(second.holder().processId, holder.pid());
        EXPECT_EQ(second.holder().program, QStringLiteral("the holder"));
        EXPECT_TRUE(tryInAnotherProgram(folder).startsWith("result=in-use"));
    }
}

// A recording written into learner data that another program took meanwhile (the lock file
// deleted, the new one locked by that program) is not written: not from its start, nor at its
// end when the folder was lost while the samples came in; also where the data is reached
// through a link, by the lock or by the recording. The writer names that program; the earlier
// recording stays, and no copy is left beside it.
TEST(DataFolderLock, ARecordingIntoLearnerDataAnotherProgramTookIsNotWritten) {
    using Status = platform::WavFileWriter::Status;
    using Linked = testsupport::LinkedLearnerData;
    using Taken = testsupport::LearnerDataTakenOver;
    for (const testsupport::WayAndLoss& each : testsupport::eachWayAndLoss()) {
        const Linked::Way& way = each.way;
        const Taken::Loss loss = each.loss;
        for (const bool lostWhileWriting : {false, true}) {
            // A copy made while the samples came in would hold the writer's unfinished file: only
            // a lock file goes then.
            if (lostWhileWriting && loss != Taken::Loss::LockFileDeleted)
                continue;
            SCOPED_TRACE(testing::Message() << way.name << ", " << Taken::lossName(loss) << ", "
                                            << (lostWhileWriting ? "lost while the samples came in"
                                                                 : "lost before the recording"));
            testsupport::TempWorkspace ws;
            const Linked linked(ws.path());
            ASSERT_TRUE(linked.made());
            ws.writeFile(QStringLiteral("real/Res/default/line_1200.wav"), "the earlier recording");
            const QString target = linked.forWrites(way, QStringLiteral("Res/default/line_1200.wav"));
            testsupport::LearnerDataTakenOver data(linked.forLock(way, QStringLiteral("Res")));
            ASSERT_TRUE(data.keep());
            if (!lostWhileWriting) {
                ASSERT_TRUE(data.takeOver(loss));
            }
            platform::WavFileWriter writer(target, platform::WavFormat::pcm(44100, 1, 16));
            const Status opened = writer.open();
            if (lostWhileWriting) {
                ASSERT_EQ(opened, Status::Ok);
                ASSERT_EQ(writer.write(QByteArray(2000, '\1')), Status::Ok);
                ASSERT_TRUE(data.takeOver());
                EXPECT_EQ(writer.commit(), Status::CannotWrite);
            } else {
                EXPECT_EQ(opened, Status::CannotOpen);
            }
            EXPECT_TRUE(
                writer.errorText().contains(QLatin1String(testsupport::LearnerDataTakenOver::OtherProgram)))
                << writer.errorText().toStdString();
            EXPECT_EQ(ws.readFile(QStringLiteral("real/Res/default/line_1200.wav")),
                      QByteArray("the earlier recording"));
            EXPECT_EQ(
                QDir(ws.filePath(QStringLiteral("real/Res/default"))).entryList(QDir::Files | QDir::Hidden),
                QStringList{QStringLiteral("line_1200.wav")});
        }
    }
}

// Learner data reached through a link as well as by its real path (a home folder that is a
// link): a save keeps the lock whichever path took it and whichever the save names. A lock file
// deleted meanwhile is taken back, and a folder put in the place of the one taken (renamed away
// or removed, and a copy made there) is taken, so that a program started after the save is still
// refused; where another program took what stands there now, nothing is saved and that program
// is named. A link stays the same folder.
TEST(DataFolderLock, ASaveKeepsTheLockOfDataReachedThroughALink) {
    using Linked = testsupport::LinkedLearnerData;
    using Taken = testsupport::LearnerDataTakenOver;
    for (const testsupport::WayAndLoss& each : testsupport::eachWayAndLoss()) {
        const Linked::Way& way = each.way;
        const Taken::Loss loss = each.loss;
        for (const bool anotherTakesIt : {false, true}) {
            SCOPED_TRACE(testing::Message() << way.name << ", " << Taken::lossName(loss)
                                            << (anotherTakesIt ? ", taken by another program" : ""));
            testsupport::TempWorkspace ws;
            const Linked linked(ws.path());
            ASSERT_TRUE(linked.made());
            ws.writeFile(QStringLiteral("real/Res/default/Book1.xml"), "before");
            testsupport::LearnerDataTakenOver data(linked.forLock(way, QStringLiteral("Res")));
            ASSERT_TRUE(data.keep());
            if (anotherTakesIt) {
                ASSERT_TRUE(data.takeOver(loss));
            } else {
                ASSERT_TRUE(data.lose(loss));
            }
            QString problem;
            const bool saved =
                platform::saveFileAtomically(linked.forWrites(way, QStringLiteral("Res/default/Book1.xml")),
                                             "saved", platform::FileAccess::Shared, &problem);
            EXPECT_EQ(saved, !anotherTakesIt) << problem.toStdString();
            EXPECT_EQ(ws.readFile(QStringLiteral("real/Res/default/Book1.xml")),
                      QByteArray(anotherTakesIt ? "before" : "saved"));
            if (anotherTakesIt) {
                EXPECT_TRUE(problem.contains(QLatin1String(testsupport::LearnerDataTakenOver::OtherProgram)))
                    << problem.toStdString();
            } else {
                EXPECT_TRUE(tryInAnotherProgram(linked.path(QStringLiteral("Res"), !way.lockThroughLink))
                                .startsWith("result=in-use"));
            }
        }
    }
}

// What a holder wrote of itself is read by other programs and shown in a message: only
// printable text of a bounded length comes back, and a process id that runs no process is
// not passed on.
TEST(DataFolderLock, WhatAHolderWroteComesBackAsPlainText) {
    testsupport::TempWorkspace ws;
    const QString folder = ws.makeFolder(QStringLiteral("Res"));
    ForkedChild holder([&] {
        DataFolderLock lock;
        if (lock.take(folder, QStringLiteral("me")) != Result::Taken)
            return false;
        QFile file(lockFileOf(folder));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write("process=2147483646\nuser=eve\x1b[2J\nprogram=" + QByteArray(5000, 'P') + "\x07\n");
        file.close();
        ForkedChild::reportStep();
        for (;;)
            ::pause();
    });
    ASSERT_TRUE(holder.waitForSteps(1));
    DataFolderLock second;
    ASSERT_EQ(second.take(folder, QStringLiteral("second")), Result::InUse);
    EXPECT_EQ(second.holder().processId, 0);
    EXPECT_EQ(second.holder().user, QStringLiteral("eve[2J"));
    EXPECT_LE(second.holder().program.size(), 120);
    EXPECT_TRUE(second.holder().program.startsWith(QStringLiteral("PPPP")));
    for (const QChar c : second.holder().user + second.holder().program)
        EXPECT_TRUE(c.isPrint());
}
