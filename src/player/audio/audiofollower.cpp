#include "player/audio/audiofollower.h"

#include <QLabel>
#include <cmath>

#include "contracts/recorder.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/text/timetext.h"
#include "platform/media/mediaplayercontrol.h"
#include "platform/media/waveaudio.h"
#include "player/audio/pageaudiocore.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/scrollbars/newhscrollbar.h"

namespace player {

namespace {

bool timedLines() {
    return core::appState().edition.courseVersion == 2;
}

// How the MCI highlight takes the old lines' marks off as new lines light up, by edition.
HighlightErase mciErase() {
    return core::currentEditionBehaviour().mciHighlightErasesParts ? HighlightErase::Parts
                                                                   : HighlightErase::None;
}

int wholeSeconds(double seconds) {
    return static_cast<int>(std::nearbyint(seconds));
}

}  // namespace

AudioFollower::AudioFollower(PageAudioCore& core, QObject* parent) : QObject(parent), core_(core) {
    connect(&core_.mmControl1(), &platform::WaveAudio::statusUpdate, this,
            &AudioFollower::mmControl1StatusUpdate);
    connect(&core_.mmControl1(), &platform::WaveAudio::done, this, [this](int notifyCode) {
        if (notifyCode == platform::mci::NotifyFailure)
            soundFailed(core_.mmControl1().lastError());
        mmControl1Done();
    });
    connect(&core_.windowsMediaPlayer1(), &platform::MediaPlayerControl::playStateChange, this,
            &AudioFollower::windowsMediaPlayerPlayStateChange);
    connect(&core_.windowsMediaPlayer1(), &platform::MediaPlayerControl::mediaError, this,
            &AudioFollower::soundFailed);
}

void AudioFollower::soundFailed(const QString& reason) {
    core_.parts().messages.msgBox(reason);
}

void AudioFollower::mmControl1StatusUpdate() {
    platform::WaveAudio& mci = core_.mmControl1();
    PageAudioState& state = core_.state();
    PageWindowControls& c = core_.parts().controls;
    const qint64 position = mci.position();
    const int mode = mci.mode();
    if (position >= mci.length() && mode != platform::mci::ModeRecording)
        core_.pressAudioButton(2);
    c.labelPos->setText(QString::number(position));
    if (position != 0)
        state.stopPosition = static_cast<qint32>(position);
    contracts::Recorder* recorder = core_.activeRecorderWindow();
    const int seconds = static_cast<int>(position / 1000);
    if (mode == platform::mci::ModePlaying) {
        if (timedLines()) {
            const HighlightStep step = core_.highlighter().follow(
                core_.parts().context.document.objects(), state.currentScriptSound, position, true, mciErase());
            core_.applyHighlight(step, true);
        }
        c.hScrollAudio->setValue(seconds);
        if (recorder != nullptr)
            recorder->setSliderValue(seconds, true);
        core_.showSliderAndButtons();
    }
    if (mode == platform::mci::ModeRecording) {
        c.hScrollAudio->setMax(seconds);
        if (recorder != nullptr) {
            recorder->setSliderMax(seconds);
            recorder->setSliderValue(seconds, false);
        }
    }
    if (recorder != nullptr)
        recorder->setTimeLabel(coursedata::formatMilliseconds(static_cast<qint32>(position)));
}

void AudioFollower::mmControl1Done() {
    PageAudioCore::doEvents();
    platform::WaveAudio& mci = core_.mmControl1();
    PageAudioState& state = core_.state();
    // The press on the slider seeks, which cuts the play short, and pauses the sound at the
    // thumb: while the learner holds the slider the sound has not ended, and its stop would
    // rewind it under the thumb.
    if (mci.mode() == platform::mci::ModePlaying || state.sliderDragging)
        return;
    core_.bitbltPicture();
    if (!core::currentEditionBehaviour().recordsListenedTime || mci.fileName().isEmpty() ||
        state.currentSoundFile.isEmpty())
        return;
    const qint32 listened = state.stopPosition - state.playStartPosition;
    if (listened > 0)
        core_.addListenedTime(state.currentSoundFile, listened);
    core_.buttonAudioClick(2);
    state.stopPosition = 0;
    state.playStartPosition = 0;
}

void AudioFollower::timerWindowsMediaPlayerTick() {
    PageAudioCore::doEvents();
    platform::MediaPlayerControl& player = core_.windowsMediaPlayer1();
    if (player.playState() != platform::wmp::PlayStatePlaying)
        return;
    PageAudioState& state = core_.state();
    PageWindowControls& c = core_.parts().controls;
    if (state.stopAtEndOn && player.currentPosition() * 1000.0 >= state.stopAtEndMs) {
        player.stop();
        state.stopAtEndOn = false;
    }
    if (player.duration() <= player.currentPosition())
        core_.pressAudioButton(2);
    const double position = player.currentPosition();
    c.labelPos->setText(QString::number(position));
    state.stopPosition = static_cast<qint32>(std::nearbyint(position * 1000.0));
    contracts::Recorder* recorder = core_.activeRecorderWindow();
    if (player.openState() == platform::wmp::OpenStateMediaOpen) {
        if (timedLines()) {
            const HighlightStep step =
                core_.highlighter().follow(core_.parts().context.document.objects(), state.currentScriptSound,
                                           std::llround(position * 1000.0), false, HighlightErase::Whole);
            core_.applyHighlight(step, false);
        }
        c.hScrollAudio->setValue(wholeSeconds(position));
        if (recorder != nullptr)
            recorder->setSliderValue(wholeSeconds(position), true);
        core_.showSliderAndButtons();
    }
    if (recorder != nullptr)
        recorder->setTimeLabel(coursedata::formatMilliseconds(static_cast<qint32>(position * 1000.0)));
}

void AudioFollower::windowsMediaPlayerPlayStateChange(int newState) {
    platform::MediaPlayerControl& player = core_.windowsMediaPlayer1();
    const bool playing = player.playState() == platform::wmp::PlayStatePlaying;
    if (newState == platform::wmp::PlayStateMediaEnded && !playing)
        core_.bitbltPicture();
    PageAudioState& state = core_.state();
    const qint32 listened = state.stopPosition - state.playStartPosition;
    if (playing || !core::currentEditionBehaviour().recordsListenedTime || state.currentSoundFile.isEmpty() ||
        listened < 1)
        return;
    core_.addListenedTime(state.currentSoundFile, listened);
    state.stopPosition = 0;
    state.playStartPosition = 0;
}

}  // namespace player
