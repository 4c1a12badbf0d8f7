// A press on the sound object of a demo page until the sound is heard (the playing device's
// position has moved on from where it started), against a bare media player of Qt Multimedia
// opening the same sound file and playing it until its position moves. The sound goes to a
// private sound server's null sink, as in the page audio tests.
#include <benchmark/benchmark.h>

#include <QTest>

#include "common/ratiotable.h"
#include "coursedata/pageobjects/pageobject.h"
#include "demo/demoworld.h"
#include "demo/paintwatch.h"
#include "platform/media/mediamodule.h"
#include "platform/media/mediawarmup.h"
#include "player/audio/pageaudio.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/audio/pagesound.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/window/pagewindowcontrols.h"

namespace benchdemo {

QString soundServerError;

namespace {

const QString SoundPage = QStringLiteral("D0U01L01");

// Where the page sound plays, on whichever device the edition uses.
qint64 playedMs(player::PageAudioCore& audio) {
    player::PageSound& sound = audio.sound();
    return sound.state() == player::AudioPlayerState::Playing ? static_cast<qint64>(sound.positionMs()) : 0;
}

bool soundReady(benchmark::State& state) {
    if (!soundServerError.isEmpty())
        state.SkipWithError(("no sound server: " + soundServerError).toUtf8().constData());
    else if (!demoWorld().error.isEmpty())
        state.SkipWithError(demoWorld().error.toUtf8().constData());
    else
        return true;
    return false;
}

void BM_PressToSoundStart(benchmark::State& state) {
    if (!soundReady(state))
        return;
    player::FormMain& page = *demoWorld().page;
    auto* audio = dynamic_cast<player::PageAudioController*>(&page.audio());
    const coursedata::PageObject* sound =
        firstObjectOnPage(page, SoundPage, coursedata::PageObjectType::Sound);
    if (audio == nullptr || sound == nullptr) {
        state.SkipWithError("the demo page has no sound object");
        return;
    }
    const QPoint at = QPoint((sound->left + sound->right) / 2, (sound->top + sound->bottom) / 2) -
                      QPoint(page.display().hScrollValue(), page.display().vScrollValue());
    for (auto _ : state) {
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(page.controls().pictureMain, Qt::LeftButton, {}, at);
        if (!waitUntil([&] { return playedMs(audio->core()) > 0; })) {
            state.SkipWithError("the sound did not start");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - pressed).count());
        page.audio().stopPageAudio();
        if (!waitUntil([&] { return playedMs(audio->core()) == 0; })) {
            state.SkipWithError("the sound did not stop");
            break;
        }
    }
}
BENCHMARK(BM_PressToSoundStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BarePlayerStart(benchmark::State& state) {
    if (!soundReady(state))
        return;
    const QString file = takeOutOfCourse(QStringLiteral("U01hello"), QStringLiteral("U01hello.wav"));
    if (file.isEmpty()) {
        state.SkipWithError("the sound is not in the demo course");
        return;
    }
    // The same QMediaPlayer with its audio output as the program's, made by the media module.
    QString error;
    platform::MediaModule* media = platform::programMedia(error);
    if (media == nullptr) {
        state.SkipWithError("the media module does not load");
        return;
    }
    platform::waitForMediaWarmUp();
    const std::unique_ptr<platform::MediaPlayerPort> port = media->makePlayer({});
    platform::MediaPlayerPort& player = *port;
    for (auto _ : state) {
        const Clock::time_point started = Clock::now();
        player.setSource(file);
        const bool loaded = waitUntil([&] { return player.status() == platform::MediaPlayerPort::Status::Loaded; });
        player.play();
        if (!loaded || !waitUntil([&] { return player.position() > 0; })) {
            state.SkipWithError("the bare player did not play");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
        player.stop();
        player.setSource(QString());
    }
}
BENCHMARK(BM_BarePlayerStart)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool soundStartRows = benchsupport::addRatio(
    {"Press to sound start: vs bare media player", {"BM_PressToSoundStart"}, {"BM_BarePlayerStart"}});

}  // namespace
}  // namespace benchdemo
