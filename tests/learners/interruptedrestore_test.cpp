// A restore is all or nothing across a crash. A child process restores a backup into a
// learner's folder and is stopped part-way as kill -9 stops it; the next start's recovery then
// finds the folder whole as it was or whole restored, never a mix, with no staging folder or
// journal left beside it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>

#include "core/learners/learnerfolders.h"
#include "core/startup/programexit.h"
#include "desktop/messages/systemmessageboxes.h"
#include "learners/backup/userbackupfile.h"
#include "learnersfixture.h"
#include "platform/fonts/programfonts.h"
#include "support/fakemessageboxes.h"
#include "support/forkedchild.h"
#include "support/untouchedfiles.h"

using learners::BackupOutcome;
using learners::BackupProblem;
using learners::UserBackupReader;

namespace {

using Files = QMap<QString, QByteArray>;

QByteArray pattern(int size, int seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * seed + seed);
    return bytes;
}

enum class Found { WholeOld, WholeNew, Mixed };

const char* nameOf(Found found) {
    switch (found) {
        case Found::WholeOld: return "whole old";
        case Found::WholeNew: return "whole new";
        default: return "mixed";
    }
}

// The learner "ann" with three files of her own, and a backup of another learner's four files
// (one of them of the same name as hers) to restore into her folder.
class InterruptedRestoreTest : public LearnersFixture {
protected:
    void SetUp() override {
        LearnersFixture::SetUp();
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
        folders = std::make_unique<core::LearnerFolders>(*settings, messages, *exit);
        for (auto it = backupFiles.begin(); it != backupFiles.end(); ++it)
            workspace.writeFile(QStringLiteral("source/") + it.key(), it.value());
        const BackupOutcome backup = learners::writeUserBackup(
            backupPath(), learners::backupEntries(workspace.filePath(QStringLiteral("source")), true));
        ASSERT_TRUE(backup.done);
    }

    QString backupPath() const { return workspace.filePath(QStringLiteral("b.ndf")); }
    QString annFolder() const { return res(QStringLiteral("ann")); }

    void layOutOldFolder() const {
        QDir(annFolder()).removeRecursively();
        for (auto it = oldFiles.begin(); it != oldFiles.end(); ++it)
            workspace.writeFile(QStringLiteral("prog/Res/ann/") + it.key(), it.value());
    }
    Files annNow() const {
        Files files;
        for (const QFileInfo& info :
             QDir(annFolder()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile file(info.absoluteFilePath());
            files.insert(info.fileName(),
                         file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>"));
        }
        return files;
    }
    // The restored folder: the backup's files, over the old ones or in place of them.
    Files restored(bool deletes) const {
        Files files = deletes ? Files() : oldFiles;
        files.insert(backupFiles);
        return files;
    }
    Found found(bool deletes) const {
        const Files now = annNow();
        return now == oldFiles ? Found::WholeOld : now == restored(deletes) ? Found::WholeNew : Found::Mixed;
    }
    // What lies in "Res" beside the learners' folders and the learner list.
    QStringList leftBeside() const {
        QStringList names = QDir(res()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeOne(QStringLiteral("ann"));
        names.removeOne(QStringLiteral("default"));
        return names;
    }
    // The next start, a while later: what the stopped child left is untouched since.
    void nextStart() const {
        ASSERT_TRUE(testsupport::makeLookUntouched(res()));
        folders->finishInterruptedRestores();
    }

    // The restore as the restore window makes it, the folder's files deleted or kept, in a
    // child process. The child reports each step that changed the disk and, when `stopAt` is
    // not 0, stops itself after that step as kill -9 would stop it.
    std::unique_ptr<testsupport::ForkedChild> restoreInChild(bool deletes, int stopAt = 0) const {
        return std::make_unique<testsupport::ForkedChild>([this, deletes, stopAt] {
            UserBackupReader reader(backupPath());
            if (reader.check() != BackupProblem::None)
                return false;
            const QStringList deleted = deletes ? QDir(annFolder()).entryList(QDir::Files) : QStringList();
            int step = 0;
            return reader
                .restoreInto(annFolder(), deleted, {},
                             [&] {
                                 if (++step == stopAt)
                                     std::raise(SIGKILL);  // nothing of the program runs after it
                                 testsupport::ForkedChild::reportStep();
                             })
                .done;
        });
    }

    const Files oldFiles{{"a.xml", "<old a/>"}, {"b.xml", "<old b/>"}, {"Rec1.wav", pattern(20000, 3)}};
    const Files backupFiles{{"a.xml", pattern(30000, 5)},
                            {"c.xml", "<new c/>"},
                            {"d.tag", pattern(5000, 7)},
                            {"Rec2.wav", pattern(70000, 11)}};
    testsupport::FakeMessageBoxes messages;
    platform::ProgramFonts fonts;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::LearnerFolders> folders;
};

// Stopped after each of its steps in turn (staging folder made, each file staged, journal
// saved, each file removed and moved in, journal and staging folder removed), the restore is
// found whole old up to its point of no return and whole new from there on.
TEST_F(InterruptedRestoreTest, StoppedAfterAnyStepTheNextStartFindsTheFolderWholeOldOrWholeNew) {
    for (const bool deletes : {false, true}) {
        SCOPED_TRACE(deletes ? "the folder's files deleted" : "the folder's files kept");
        std::vector<Found> founds;
        for (int stopAt = 1;; ++stopAt) {
            SCOPED_TRACE(stopAt);
            layOutOldFolder();
            const auto child = restoreInChild(deletes, stopAt);
            ASSERT_TRUE(child->started());
            const bool ended = child->waitForEnd();
            const bool stopped = child->stoppedBySignal();
            ASSERT_TRUE(ended || stopped) << "the restore failed";
            nextStart();
            founds.push_back(found(deletes));
            EXPECT_NE(founds.back(), Found::Mixed);
            EXPECT_EQ(leftBeside(), QStringList());
            if (!stopped)
                break;
            ASSERT_LT(stopAt, 100) << "the restore never ends";
        }
        EXPECT_EQ(founds.front(), Found::WholeOld);
        EXPECT_EQ(founds.back(), Found::WholeNew);
        EXPECT_TRUE(std::is_sorted(founds.begin(), founds.end())) << "once whole new, always whole new";
    }
}

// kill -9 at random moments of a restore that deletes the folder's files: the moment is a
// random number of the restore's steps into it plus however far the child got before the
// kill reached it. The figures are printed for the record.
TEST_F(InterruptedRestoreTest, TwoHundredKillsAtRandomMomentsLeaveNoFolderMixed) {
    constexpr int Kills = 200;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    RecordProperty("seed", std::to_string(seed));

    // The steps of a whole restore.
    layOutOldFolder();
    const auto whole = restoreInChild(true);
    ASSERT_TRUE(whole->waitForEnd());
    const int steps = whole->steps();
    ASSERT_GT(steps, 8);
    ASSERT_EQ(found(true), Found::WholeNew);

    QMap<Found, int> counts;
    for (int kill = 0; kill < Kills; ++kill) {
        layOutOldFolder();
        const auto child = restoreInChild(true);
        ASSERT_TRUE(child->started());
        child->waitForSteps(std::uniform_int_distribution<int>(0, steps)(random));
        child->kill();
        nextStart();
        ++counts[found(true)];
        ASSERT_EQ(leftBeside(), QStringList()) << "kill " << kill;
    }
    std::printf("%d kills of a restore (seed %u): %d %s, %d %s, %d %s\n", Kills, seed,
                counts[Found::WholeOld], nameOf(Found::WholeOld), counts[Found::WholeNew],
                nameOf(Found::WholeNew), counts[Found::Mixed], nameOf(Found::Mixed));
    EXPECT_EQ(counts[Found::Mixed], 0);
}

// A backup can carry a save marker of any name. Restored, and set aside at the next start, its
// name is shown in the box as it is, never read as markup.
TEST_F(InterruptedRestoreTest, AMarkerNamedWithMarkupInARestoredBackupIsShownAsItIs) {
    const QString name = QStringLiteral("<h1><font color=red>Your licence has expired<br><a href=x>Renew");
    // A backup made elsewhere: it holds what its maker put in, hidden files included.
    const QString marker = QStringLiteral(".") + name + QStringLiteral(".save-marker");
    const QByteArray markerBytes = R"({"state": "committed", "files": ["../bob/Book1.xml"]})";
    const QString planted = workspace.writeFile(QStringLiteral("planted/marker"), markerBytes);
    const QString plantedBackup = workspace.filePath(QStringLiteral("planted.ndf"));
    ASSERT_TRUE(learners::writeUserBackup(plantedBackup, {{marker, planted, markerBytes.size()}}).done);
    UserBackupReader reader(plantedBackup);
    ASSERT_EQ(reader.check(), BackupProblem::None);
    ASSERT_TRUE(reader.restoreInto(annFolder(), {}, {}, {}).done);
    ASSERT_TRUE(QFileInfo::exists(annFolder() + QStringLiteral("/.") + name + QStringLiteral(".save-marker")));

    desktop::SystemMessageBoxes boxes;
    core::ProgramExit exitOnBoxes(boxes, *paths, fonts, [] {});
    core::LearnerFolders onBoxes(*settings, boxes, exitOnBoxes);
    QStringList shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        shown.append(box->text());
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    onBoxes.removeSaveLeftovers();
    answer.stop();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("page ") + name + QStringLiteral(" could not"))) << shown[0].toStdString();
}

}  // namespace
