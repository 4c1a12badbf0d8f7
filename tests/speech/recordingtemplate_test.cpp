#include "speech/audio/recordingtemplate.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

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

// A read-only old recording that cannot be replaced (a full disk) stays as it was, read-only too.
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
}
