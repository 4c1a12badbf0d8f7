// A film paused for a while and played again goes on where it stood, and a film opened and asked
// to play from a place starts there: on Qt Multimedia's GStreamer pipeline, its sound played to a
// private PulseAudio server, as a learner's film window and the movie game drive it.
#include <gtest/gtest.h>

#include <QVideoSink>
#include <algorithm>
#include <iostream>

#include "platform/media/mediaengine.h"
#include "platform/media/mediaplayerdevice.h"
#include "support/busycores.h"
#include "support/filmfixtures.h"
#include "support/logcapture.h"
#include "support/privatepulseserver.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

namespace wmp = platform::wmp;

namespace {

// How far from where it was asked to be a film may start: the backend starts at the key frame or
// sound packet that holds the place, a moment before it.
constexpr double StartLeewaySeconds = 0.3;

class FilmPositionTest : public testsupport::WithPulseServer<> {
protected:
    QString film(const char* name, int ms) {
        const QString path = workspace.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(testsupport::makeFilm(path, testsupport::FilmFormat::Wmv, QSize(160, 120), ms))
            << "ffmpeg could not make " << name;
        return path;
    }

    // Plays on until the film has moved a second past `from`; the earliest position it told on
    // the way, or -1 when it did not get there.
    static double earliestOnTheWay(platform::MediaPlayerDevice& player, double from) {
        double earliest = player.currentPosition();
        const bool movedOn = testsupport::waitFor([&] {
            if (player.playState() == wmp::PlayStatePlaying)
                earliest = std::min(earliest, player.currentPosition());
            return player.currentPosition() >= from + 1.0;
        });
        return movedOn ? earliest : -1.0;
    }

    testsupport::TempWorkspace workspace;
    QVideoSink picture;  // the film's picture goes somewhere, as in its window
};

}  // namespace

// The learner pauses the film for a few seconds, now and then, and plays it on, on a machine whose
// every core is busy. libpulse may tell the sound stream's time wildly wrong as it starts again
// after a pause, oftener the busier the machine and the longer the pause: the film is then opened
// again where it stood (and started at 0 when that happened, the place asked dropped).
TEST_F(FilmPositionTest, APausedFilmGoesOnWhereItStood) {
    testsupport::LogCapture log;
    platform::MediaPlayerDevice player;
    player.setVideoOutput(&picture);
    player.setUrl(film("paused.wmv", 60000));
    ASSERT_EQ(player.openState(), wmp::OpenStateMediaOpen) << player.errorText().toStdString();
    testsupport::BusyCores busy;
    double next = 1.0;
    for (const int pauseMs : {4000, 3000, 5000, 6000, 3500, 4500}) {
        SCOPED_TRACE(testing::Message() << "a pause of " << pauseMs << " ms at " << next << " s");
        ASSERT_TRUE(testsupport::waitFor([&] { return player.currentPosition() >= next; }));
        player.pause();
        const double stood = player.currentPosition();
        testsupport::runEventsFor(pauseMs);
        player.play();
        const double earliest = earliestOnTheWay(player, stood);
        ASSERT_GE(earliest, 0) << "the film stood still at " << player.currentPosition() << " s";
        EXPECT_GE(earliest, stood - StartLeewaySeconds) << "paused at " << stood << " s";
        next = player.currentPosition() + 1.0;
    }
    std::cout << "the film was opened again "
              << log.lines().filter(QStringLiteral("it is opened again there")).size() << " times" << std::endl;
}

// A film asked to play from a place as soon as it is open starts there, as the movie game starts
// each scene (the position set, then play, with the sound off, in reply to the news that the film
// is open), and so does a film opened again where it played (the rescue of a play whose sound
// output's clock failed). Qt's player drops a position asked before it can seek, which it tells
// only after its news that the film is loaded: each started at 0.
TEST_F(FilmPositionTest, AFilmPlaysFromWhereItWasAskedAsSoonAsItIsOpen) {
    const QString path = film("scenes.wmv", 12000);
    for (const double scene : {6.0, 2.5, 9.0}) {
        SCOPED_TRACE(testing::Message() << "the scene at " << scene << " s");
        platform::MediaPlayerDevice player;
        player.setVideoOutput(&picture);
        player.setAutoStart(false);
        QObject::connect(&player, &platform::MediaPlayerControl::openStateChange, [&](int state) {
            if (state != wmp::OpenStateMediaOpen)
                return;
            player.setCurrentPosition(scene);
            player.play();
            player.setMute(true);
        });
        player.beginOpening(path);
        ASSERT_TRUE(testsupport::waitFor([&] { return player.playState() == wmp::PlayStatePlaying; }))
            << player.errorText().toStdString();
        const double earliest = earliestOnTheWay(player, scene);
        ASSERT_GE(earliest, 0) << "the film stood still at " << player.currentPosition() << " s";
        EXPECT_GE(earliest, scene - StartLeewaySeconds);
    }
    SCOPED_TRACE("opened again where it played");
    platform::MediaPlayerDevice player;
    player.setVideoOutput(&picture);
    player.setUrl(path);
    ASSERT_EQ(player.openState(), wmp::OpenStateMediaOpen) << player.errorText().toStdString();
    ASSERT_TRUE(testsupport::waitFor([&] { return player.currentPosition() >= 3.0; }));
    auto* engine = player.findChild<platform::MediaEngine*>();
    ASSERT_NE(engine, nullptr);
    engine->reopen();
    ASSERT_TRUE(engine->isReopening());
    const double stood = engine->position() / 1000.0;
    ASSERT_TRUE(testsupport::waitFor([&] { return !engine->isReopening(); }));
    const double earliest = earliestOnTheWay(player, stood);
    ASSERT_GE(earliest, 0) << "the film stood still at " << player.currentPosition() << " s";
    EXPECT_GE(earliest, stood - StartLeewaySeconds) << "opened again at " << stood << " s";
}
