#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/media/mediaplayerdevice.h"
#include "support/filmfixtures.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

namespace wmp = platform::wmp;
using testsupport::FilmFormat;

namespace {

// Films on the media-player control with a video sink for a picture: the frames are counted,
// since a video widget shows nothing on the offscreen platform.
class FilmPlaybackTest : public ::testing::Test {
protected:
    FilmPlaybackTest() {
        player.setVideoOutput(&sink);
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
            if (frame.isValid())
                ++frames;
        });
    }
    QString film(const char* name, FilmFormat format, QSize size, int ms = 2000) {
        const QString path = workspace.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(testsupport::makeFilm(path, format, size, ms)) << "ffmpeg could not make " << name;
        return path;
    }

    testsupport::TempWorkspace workspace;
    QVideoSink sink;
    platform::MediaPlayerDevice player;
    int frames = 0;
};

}  // namespace

TEST_F(FilmPlaybackTest, FilmsOpenShowTheirPictureAndPlayToTheEnd) {
    const struct {
        const char* name;
        FilmFormat format;
        QSize size;
    } films[] = {
        {"small.wmv", FilmFormat::Wmv, QSize(320, 240)},
        {"pal.wmv", FilmFormat::Wmv, QSize(720, 576)},
        {"small.mpg", FilmFormat::Mpeg1, QSize(320, 240)},
    };
    for (const auto& f : films) {
        SCOPED_TRACE(f.name);
        frames = 0;
        player.setUrl(film(f.name, f.format, f.size));
        ASSERT_EQ(player.openState(), wmp::OpenStateMediaOpen) << player.errorText().toStdString();
        EXPECT_NEAR(player.duration(), 2.0, 0.15);
        ASSERT_TRUE(testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; }));
        EXPECT_EQ(player.videoSize(), f.size);
        EXPECT_GT(frames, 10);
    }
}

TEST_F(FilmPlaybackTest, APauseHoldsThePictureAndASeekMovesOn) {
    player.setAutoStart(false);
    player.setUrl(film("seek.wmv", FilmFormat::Wmv, QSize(320, 240), 3000));
    ASSERT_EQ(player.openState(), wmp::OpenStateMediaOpen);
    player.setCurrentPosition(1.5);
    player.play();
    ASSERT_TRUE(testsupport::waitFor([&] { return player.currentPosition() > 1.6; }));
    player.pause();
    const int shown = frames;
    testsupport::runEventsFor(300);
    EXPECT_LE(frames, shown + 1);  // a frame on its way may still arrive
    player.play();
    ASSERT_TRUE(testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; }));
}

// A windows' thread that takes longer over a frame than the backend waits for it to take the
// frame (300 ms): frames are skipped, and the film plays on to its end instead of failing.
TEST_F(FilmPlaybackTest, AWindowsThreadSlowOverEachFramePlaysTheFilmToItsEnd) {
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [](const QVideoFrame& frame) {
        if (frame.isValid())
            QThread::msleep(400);
    });
    player.setUrl(film("slow.wmv", FilmFormat::Wmv, QSize(320, 240)));
    ASSERT_EQ(player.openState(), wmp::OpenStateMediaOpen) << player.errorText().toStdString();
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return player.playState() == wmp::PlayStateMediaEnded || !player.errorText().isEmpty(); }));
    EXPECT_EQ(player.playState(), wmp::PlayStateMediaEnded) << player.errorText().toStdString();
    EXPECT_TRUE(player.errorText().isEmpty()) << player.errorText().toStdString();
    EXPECT_GT(frames, 0);
}

TEST_F(FilmPlaybackTest, MissingDamagedAndTruncatedFilmsAreRefusedOrStopWithoutHanging) {
    player.setUrl(workspace.filePath(QStringLiteral("missing.wmv")));
    EXPECT_EQ(player.openState(), wmp::OpenStateUndefined);
    EXPECT_FALSE(player.errorText().isEmpty());

    player.setUrl(workspace.writeFile(QStringLiteral("noise.wmv"), QByteArray(40000, '\x5a')));
    EXPECT_EQ(player.openState(), wmp::OpenStateUndefined);
    EXPECT_FALSE(player.errorText().isEmpty());

    // The first part of a film: it is refused, or it plays what there is and ends.
    QFile whole(film("whole.wmv", FilmFormat::Wmv, QSize(320, 240)));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    player.setUrl(workspace.writeFile(QStringLiteral("cut.wmv"), whole.read(whole.size() / 3)));
    if (player.openState() == wmp::OpenStateMediaOpen) {
        EXPECT_TRUE(testsupport::waitFor([&] { return player.playState() != wmp::PlayStatePlaying; }));
    } else {
        EXPECT_FALSE(player.errorText().isEmpty());
    }
}
