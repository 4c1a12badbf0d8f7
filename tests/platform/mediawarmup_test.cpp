// The media warm-up, which loads the media libraries on a thread of its own while the learner
// reads the first page, also starts the sound server's thread: the first sound then starts no
// thread on the windows' thread. Starting one takes the dynamic loader's lock, which the warm-up
// holds while it loads a library; on a busy machine the first sound's click stood up to a second.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/media/mediawarmup.h"
#include "platform/media/soundoutput.h"
#include "support/privatepulseserver.h"

namespace {

// The threads of this process that run a libpulse connection (libpulse names them so): the
// program's own, and any the media backend keeps for its devices.
int soundServerThreads() {
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "threaded-ml")
            ++count;
    }
    return count;
}

TEST(MediaWarmUp, TheFirstSoundStartsNoThreadForTheSoundServer) {
    testsupport::PrivatePulseServer server;
    const QString problem = server.start();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    platform::startMediaWarmUp();
    platform::waitForMediaWarmUp();
    ASSERT_TRUE(platform::mediaWarmUpFinished());
    const int afterWarmUp = soundServerThreads();
    EXPECT_GE(afterWarmUp, 1) << "the warm-up left the sound server's thread to the first sound";

    QString why;
    EXPECT_TRUE(platform::waitForSoundOutput(&why)) << why.toStdString();
    EXPECT_EQ(soundServerThreads(), afterWarmUp);
}

}  // namespace
