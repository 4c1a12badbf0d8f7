#include "speech/audio/recordingtemplate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "support/forkedchild.h"
#include "support/logcapture.h"
#include "support/refusingdisk.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

TEST(RecordingTemplate, TheTargetBecomesAWritableCopyOfTheTemplate) {
    testsupport::TempWorkspace workspace;
    const QByteArray sample = testsupport::pcm16Wav({0, 0, 0, 0});
    const QString templatePath = workspace.writeFile("123.tzh/Wav/Sample44k.wav", sample);
    const QString target = workspace.writeFile("Res/learner/A1_750.wav", "an old recording");
    QFile::setPermissions(target, QFile::ReadOwner);

    ASSERT_TRUE(speech::prepareRecordingTarget(templatePath, target));
    EXPECT_EQ(workspace.readFile("Res/learner/A1_750.wav"), sample);
    EXPECT_TRUE(QFile::permissions(target) & QFile::WriteOwner);
}

// The template is looked for at every recording; its absence is logged the first time.
TEST(RecordingTemplate, AMissingTemplateLeavesTheTargetAsItWas) {
    testsupport::TempWorkspace workspace;
    testsupport::LogCapture log;
    const QString target = workspace.writeFile("A1_750.wav", "an old recording");
    EXPECT_FALSE(speech::prepareRecordingTarget(workspace.filePath("Sample44k.wav"), target));
    EXPECT_EQ(workspace.readFile("A1_750.wav"), "an old recording");
    EXPECT_FALSE(
        speech::prepareRecordingTarget(workspace.filePath("Sample44k.wav"), workspace.filePath("new.wav")));
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath("new.wav")));
    EXPECT_EQ(log.lines().filter(QStringLiteral("No recording template")).size(), 1)
        << log.lines().join(u'\n').toStdString();
}

// A read-only old recording that cannot be replaced (a full disk) stays as it was, read-only
// too, and no copy of the template is left beside it.
TEST(RecordingTemplate, AReadOnlyTargetThatCannotBeReplacedStaysAsItWas) {
    testsupport::TempWorkspace workspace;
    const QString templatePath = workspace.writeFile("Sample44k.wav", testsupport::pcm16Wav({0, 0, 0, 0}));
    testsupport::RefusingDisk disk;
    const QString target = disk.writeFile("A1_750.wav", "an old recording");
    QFile::setPermissions(target, QFile::ReadOwner);
    disk.refuse(testsupport::RefusingDisk::Way::Full);
    SCOPED_TRACE(disk.how().toStdString());

    EXPECT_FALSE(speech::prepareRecordingTarget(templatePath, target));
    EXPECT_EQ(disk.readFile("A1_750.wav"), "an old recording");
    EXPECT_EQ(QFile::permissions(target) & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner);
    EXPECT_EQ(disk.fileNames(), QStringList{QStringLiteral("A1_750.wav")});
}

// Another process keeps swapping the old recording's name between the learner's read-only
// recording and a link to a private file of the learner's, so that a link stands there at any
// moment of a preparation: between a look at the name and a change of the permissions or the
// save too. Every preparation puts the template in place, and the private file keeps its
// permissions and its content whatever the preparation met at the name.
TEST(RecordingTemplate, ALinkSwappedInForTheOldRecordingKeepsWhatItLeadsTo) {
    testsupport::TempWorkspace workspace;
    const QString templatePath = workspace.writeFile("Sample44k.wav", testsupport::pcm16Wav({0, 0, 0, 0}));
    const QString victim = workspace.writeFile("learner/diary.txt", "the learner's own notes");
    ASSERT_TRUE(QFile::setPermissions(victim, QFile::ReadOwner));
    const QString target = workspace.filePath("Res/learner/A1_750.wav");
    // The recording is kept under a name of its own, which no link ever takes.
    const QString recording = workspace.writeFile("Res/learner/recording.wav", "an old recording");
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray recordingName = QFile::encodeName(recording);
    const QByteArray victimName = QFile::encodeName(victim);
    const QByteArray recordingLinkName = QFile::encodeName(workspace.filePath("Res/learner/swap.wav"));
    const QByteArray symlinkName = QFile::encodeName(workspace.filePath("Res/learner/swap.lnk"));
    testsupport::ForkedChild swapper([&]() -> bool {
        testsupport::ForkedChild::reportStep();
        for (;;) {
            ::unlink(recordingLinkName.constData());
            if (::link(recordingName.constData(), recordingLinkName.constData()) == 0)
                std::rename(recordingLinkName.constData(), targetName.constData());
            ::unlink(symlinkName.constData());
            if (::symlink(victimName.constData(), symlinkName.constData()) == 0)
                std::rename(symlinkName.constData(), targetName.constData());
        }
    });
    ASSERT_TRUE(swapper.waitForSteps(1));

    // A bound in count: permissions changed, or a save made, by the name met the link within the
    // first few preparations.
    constexpr int Preparations = 300;
    const auto permissionsOf = [](const QByteArray& path) {  // in octal, as ls -l counts them
        struct stat status {};
        return ::stat(path.constData(), &status) == 0
                   ? QString::number(status.st_mode & 07777, 8).toStdString()
                   : std::string("missing");
    };
    for (int i = 1; i <= Preparations; ++i) {
        // Read-only again for each preparation, should one have made it writable.
        ASSERT_EQ(::chmod(recordingName.constData(), S_IRUSR), 0);
        ASSERT_TRUE(speech::prepareRecordingTarget(templatePath, target)) << "preparation " << i;
        ASSERT_EQ(permissionsOf(victimName), "400") << "after preparation " << i;
    }
    swapper.kill();
    EXPECT_EQ(workspace.readFile("learner/diary.txt"), "the learner's own notes");
}
