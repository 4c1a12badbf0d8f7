#include <gtest/gtest.h>

#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVideoSink>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/mediaplayerdevice.h"
#include "platform/media/waveaudiodevice.h"
#include "platform/media/wavformat.h"
#include "support/busycores.h"
#include "support/filmfixtures.h"
#include "support/heardsound.h"
#include "support/logcapture.h"
#include "support/privatepulseserver.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

using platform::WavFormat;
using testsupport::Heard;
using testsupport::heardIn;
using testsupport::monoSamples;
namespace mci = platform::mci;
namespace wmp = platform::wmp;

namespace {

constexpr int RecordingRate = 44100;

// The highest sample of a 16-bit mono wave file.
int peakOf(const QString& wavePath) {
    int rate = 0;
    int peak = 0;
    for (qint16 sample : monoSamples(wavePath, &rate))
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

class SoundHeardTest : public testsupport::WithPulseServer<> {
protected:
    // Plays with `play` (which returns once the sound has ended) while every core is busy,
    // recording the sound server's output; what the recording heard.
    Heard playAndHear(const std::function<bool()>& play, const QString& recordingName, int reference) {
        return heardIn(playAndRecord(play, recordingName), reference);
    }

    // Plays with `play` while every core is busy, recording the sound server's output at
    // RecordingRate; the recording's path.
    QString playAndRecord(const std::function<bool()>& play, const QString& recordingName) {
        const QString recording = workspace.filePath(recordingName);
        testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
        EXPECT_TRUE(server.startRecording(recording, RecordingRate));
        {
            testsupport::BusyCores busy;
            EXPECT_TRUE(play());
        }
        // The recording lags the output: it holds the end once it has grown by a good while more.
        const qint64 size = QFileInfo(recording).size();
        EXPECT_TRUE(testsupport::waitFor([&] { return QFileInfo(recording).size() > size + 2 * RecordingRate / 2; }));
        EXPECT_TRUE(server.stopRecording());
        return recording;
    }

    testsupport::TempWorkspace workspace;
};

// Each sound is heard from its start to its end at its own level, however short, and however busy
// the machine: nothing of it is lost to an output that is slow to start.
TEST_F(SoundHeardTest, EverySoundIsHeardWholeWhileEveryCoreIsBusy) {
    constexpr int TonePeak = 8191;  // the tone fixtures' quarter of full scale
    struct Case {
        const char* name;
        WavFormat format;
        int soundMs;
        std::optional<std::pair<qint64, qint64>> part;
        qint64 heardMs;
    };
    const Case cases[] = {
        {"a short word-length sound", WavFormat::pcm(22050, 1, 16), 150, {}, 150},
        {"a whole dialogue-length sound", WavFormat::pcm(44100, 1, 16), 3000, {}, 3000},
        {"one line of a longer sound", WavFormat::pcm(22050, 1, 16), 3000, std::pair<qint64, qint64>{1000, 1400}, 400},
        {"an 8-bit stereo sound", WavFormat::pcm(11025, 2, 8), 400, {}, 400},
    };
    testsupport::LogCapture log;
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString path =
            workspace.writeFile(QStringLiteral("sound%1.wav").arg(index), testsupport::toneWav(test.format, test.soundMs));
        platform::WaveAudioDevice device;
        device.setDeviceType(QStringLiteral("WaveAudio"));
        device.setFileName(path);
        ASSERT_TRUE(device.open()) << device.lastError().toStdString();
        QSignalSpy done(&device, &platform::WaveAudio::done);
        const Heard heard = playAndHear(
            [&] {
                device.setNotify(true);
                if (test.part) {
                    device.setFrom(test.part->first);
                    device.setTo(test.part->second);
                }
                return device.play() && testsupport::waitFor([&] { return done.count() == 1; }) &&
                       done[0][0].toInt() == mci::NotifySuccessful;
            },
            QStringLiteral("heard%1.wav").arg(index++), TonePeak);
        EXPECT_NEAR(heard.spanMs, test.heardMs, 20);
        EXPECT_NEAR(heard.level, TonePeak, TonePeak / 10);
    }
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QLatin1String("stalled"))) << line.toStdString();
}

// What reaches the output is the sound's own samples, each once and in order, however busy the
// machine: none is lost where the output starts, skipped where a write comes late or cut at the end.
TEST_F(SoundHeardTest, EverySampleOfASoundIsHeardOnceAndInOrderWhileEveryCoreIsBusy) {
    // A ramp that is never quiet and never repeats a neighbour, so that a lost or a repeated sample
    // breaks it. In the server's own rate and sample format, at full volume, it reaches the output
    // unchanged. It lasts longer than the second the server holds ahead: its end is written while
    // the cores are busy.
    constexpr int Quietest = 4096;
    QList<qint16> ramp(2 * RecordingRate);
    for (qsizetype i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<qint16>(Quietest + i % 16384);
    const QString path =
        workspace.writeFile(QStringLiteral("ramp.wav"), testsupport::pcm16Wav(ramp, RecordingRate));
    platform::WaveAudioDevice device;
    device.setDeviceType(QStringLiteral("WaveAudio"));
    device.setFileName(path);
    ASSERT_TRUE(device.open()) << device.lastError().toStdString();
    QSignalSpy done(&device, &platform::WaveAudio::done);
    const QString recording = playAndRecord(
        [&] {
            device.setNotify(true);
            return device.play() && testsupport::waitFor([&] { return done.count() == 1; });
        },
        QStringLiteral("heardramp.wav"));

    int rate = 0;
    const std::vector<qint16> heard = monoSamples(recording, &rate);
    ASSERT_EQ(rate, RecordingRate);
    const auto start = std::find_if(heard.begin(), heard.end(), [](qint16 s) { return s >= Quietest; });
    ASSERT_GE(heard.end() - start, std::ssize(ramp)) << "the sound was not heard whole";
    const auto [played, got] = std::mismatch(ramp.begin(), ramp.end(), start);
    const qsizetype heardInOrder = played - ramp.begin();
    EXPECT_EQ(heardInOrder, ramp.size())
        << "sample " << heardInOrder << " was heard as " << *got << ", not " << *played;
    EXPECT_TRUE(std::all_of(got, heard.end(), [](qint16 s) { return s == 0; }))
        << "something was heard after the sound";
}

// A film's sound plays through the media backend, which keeps the sound in step with the picture.
// Started as the film windows start it (on open), it is heard whole at its level on a machine whose
// every core is busy, and its play is never taken for stalled and opened again (which left it silent).
TEST_F(SoundHeardTest, AFilmsSoundIsHeardWhileEveryCoreIsBusy) {
    testsupport::LogCapture log;
    const QString film = workspace.filePath(QStringLiteral("film.wmv"));
    const QString filmSound = workspace.filePath(QStringLiteral("film.wav"));
    ASSERT_TRUE(testsupport::makeFilm(film, testsupport::FilmFormat::Wmv, QSize(160, 120), 3000));
    ASSERT_TRUE(testsupport::decodeFilmSound(film, filmSound, RecordingRate));
    const int filmPeak = peakOf(filmSound);
    const Heard expected = heardIn(filmSound, filmPeak);
    platform::MediaPlayerDevice player;
    const Heard heard = playAndHear(
        [&] {
            player.setUrl(film);  // plays once open, as the film windows have it
            return player.openState() == wmp::OpenStateMediaOpen &&
                   testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; });
        },
        QStringLiteral("heardfilm.wav"), filmPeak);
    EXPECT_GE(heard.spanMs, expected.spanMs - 150);
    EXPECT_LE(heard.spanMs, expected.spanMs + 100);
    EXPECT_NEAR(heard.level, expected.level, expected.level / 10);
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QLatin1String("stalled"))) << line.toStdString();
}

// A film played again after its end, as the film window's play button plays it (the end shows the
// stop state, which rewinds; play then starts it), is heard whole from its first sound, as its
// first play is, also where the sound output holds two seconds ahead of what is heard. (The ended
// film, rewound and started again, lost its first two thirds of a second there, at most replays.)
TEST_F(SoundHeardTest, AFilmPlayedAgainAfterItsEndIsHeardWholeOnAnOutputWithALongLatency) {
    constexpr int LatencyMs = 2000;
    const QByteArray formerLatency = qgetenv("PULSE_LATENCY_MSEC");
    qputenv("PULSE_LATENCY_MSEC", QByteArray::number(LatencyMs));
    const auto giveBackLatency = qScopeGuard([&] {
        if (formerLatency.isEmpty())
            qunsetenv("PULSE_LATENCY_MSEC");
        else
            qputenv("PULSE_LATENCY_MSEC", formerLatency);
    });
    const QString film = workspace.filePath(QStringLiteral("replayed.wmv"));
    const QString filmSound = workspace.filePath(QStringLiteral("replayed.wav"));
    ASSERT_TRUE(testsupport::makeFilm(film, testsupport::FilmFormat::Wmv, QSize(160, 120), 2500));
    ASSERT_TRUE(testsupport::decodeFilmSound(film, filmSound, RecordingRate));
    QVideoSink picture;  // the film's picture goes somewhere, as in the window
    platform::MediaPlayerDevice player;
    player.setVideoOutput(&picture);
    player.setAutoStart(false);
    player.setUrl(film);
    ASSERT_EQ(player.openState(), wmp::OpenStateMediaOpen) << player.errorText().toStdString();
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    qint64 firstHeardMs = 0;
    for (int play = 0; play <= 4; ++play) {
        SCOPED_TRACE(play == 0 ? std::string("the first play") : "play again " + std::to_string(play));
        const QString recording = workspace.filePath(QStringLiteral("heardreplay%1.wav").arg(play));
        ASSERT_TRUE(server.startRecording(recording, RecordingRate));
        {
            testsupport::BusyCores busy;
            if (play > 0) {  // what the end and the play button do
                player.stop();
                player.setCurrentPosition(0);
            }
            player.play();
            EXPECT_TRUE(testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; }));
        }
        // The output holds its latency still to be heard, and the recording lags it.
        const qint64 size = QFileInfo(recording).size();
        const qint64 bytesPerSecond = 2 * RecordingRate;
        EXPECT_TRUE(testsupport::waitFor([&] {
            return QFileInfo(recording).size() > size + bytesPerSecond * (LatencyMs + 1000) / 1000;
        }));
        ASSERT_TRUE(server.stopRecording());
        const testsupport::SoundHeard heard = testsupport::soundHeardIn(filmSound, recording);
        EXPECT_GT(heard.matchAtStart, 0.8) << "the film's first sound was not heard as it is";
        EXPECT_LE(heard.piecesOff, 0.03) << "heard " << heard.heardMs << " ms of the film's " << heard.soundMs;
        // Each play again lasts as the first play did (whose last frame the backend may keep back).
        if (play == 0) {
            firstHeardMs = heard.heardMs;
            EXPECT_NEAR(heard.heardMs, heard.soundMs, 60) << "the film lasts " << heard.soundMs << " ms";
        } else {
            EXPECT_NEAR(heard.heardMs, firstHeardMs, 40) << "the film lasts " << heard.soundMs << " ms";
        }
    }
}

// A film whose sound opens quietly is heard quiet up to its first sound, with nothing before it,
// every time it is opened and played. (The WMA decoder ran on ahead while the film opened and kept
// its last frame through the seek to the start before the play, adding it to the first frame after
// that seek: a piece of the film from later on, heard as a click before it.)
TEST_F(SoundHeardTest, AFilmThatOpensQuietlyIsHeardQuietUntilItsFirstSound) {
    const QString film = workspace.filePath(QStringLiteral("quietopening.wmv"));
    const QString filmSound = workspace.filePath(QStringLiteral("quietopening.wav"));
    ASSERT_TRUE(testsupport::makeFilm(film, testsupport::FilmFormat::Wmv, QSize(160, 120), 1500, 150));
    ASSERT_TRUE(testsupport::decodeFilmSound(film, filmSound, RecordingRate));
    platform::MediaPlayerDevice player;
    for (int play = 1; play <= 3; ++play) {
        SCOPED_TRACE(testing::Message() << "play " << play);
        const QString recording = playAndRecord(
            [&] {
                player.setUrl(film);  // plays once open, as the film windows have it
                return player.openState() == wmp::OpenStateMediaOpen &&
                       testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; });
            },
            QStringLiteral("heardquiet%1.wav").arg(play));
        const testsupport::SoundHeard heard = testsupport::soundHeardIn(filmSound, recording);
        EXPECT_GT(heard.matchAtStart, 0.8) << "the film's first sound was not heard as it is";
        EXPECT_LT(heard.heardBefore, 1.0 / 64)
            << "heard " << heard.heardBefore << " of the film's peak before its first sound";
    }
}

// A muted film plays on after every jump, as the movie game plays its scenes: muted, each scene
// reached by a seek while the film plays, on a machine whose every core is busy. With the sound
// on again the next scene is heard. (libpulse 16 can tell a sound stream's time wildly wrong
// just after a seek starts the stream again, and keeps that time: the film, which runs on the
// sound output's clock, stood still for good where it was sent, at one seek in three or more.
// A muted output made it likelier: it starts the stream empty and reads its clock at once.)
TEST_F(SoundHeardTest, AMutedFilmPlaysOnAfterEverySeekAndIsHeardOnceTheSoundIsOn) {
    const QString film = workspace.filePath(QStringLiteral("scenes.wmv"));
    ASSERT_TRUE(testsupport::makeFilm(film, testsupport::FilmFormat::Wmv, QSize(160, 120), 8000));
    QVideoSink picture;
    platform::MediaPlayerDevice player;
    player.setVideoOutput(&picture);
    player.setAutoStart(false);
    player.setUrl(film);
    ASSERT_EQ(player.openState(), wmp::OpenStateMediaOpen) << player.errorText().toStdString();
    player.setMute(true);
    player.play();
    const auto playsOnFrom = [&](double scene) {
        return testsupport::waitFor([&] { return player.currentPosition() >= scene + 1.0; });
    };
    const QString muted = playAndRecord(
        [&] {
            if (!playsOnFrom(0.0))
                return false;
            for (const double scene : {4.5, 1.5, 6.0, 3.0, 0.5, 5.0}) {
                player.setCurrentPosition(scene);
                if (!playsOnFrom(scene)) {
                    ADD_FAILURE() << "the film stood at " << player.currentPosition()
                                  << " s after the seek to " << scene << " s";
                    return false;
                }
            }
            return true;
        },
        QStringLiteral("heardmuted.wav"));
    EXPECT_LT(peakOf(muted), 100) << "the muted film was heard";

    const QString heard = playAndRecord(
        [&] {
            player.setMute(false);
            player.setCurrentPosition(2.0);
            return playsOnFrom(2.0);
        },
        QStringLiteral("heardunmuted.wav"));
    EXPECT_GT(peakOf(heard), 1000) << "the film was not heard with its sound on";
}

}  // namespace
