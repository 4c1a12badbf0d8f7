#include "player/audio/audiofollower.h"

#include <QLabel>
#include <cmath>

#include "contracts/recorder.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "coursedata/text/timetext.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/pagesound.h"
#include "player/audio/scriptlineview.h"
#include "player/pagecontext.h"
#include "skins/scrollbars/newhscrollbar.h"

namespace player {

namespace {

// How the highlight takes the old lines' marks off as new lines light up: by the device, or
// as the edition says.
HighlightErase highlightErase(const SoundChoiceBehaviour& behaviour) {
    if (behaviour.highlightRepaintsWhole)
        return HighlightErase::Whole;
    return core::currentEditionBehaviour().mciHighlightErasesParts ? HighlightErase::Parts
                                                                   : HighlightErase::None;
}

}  // namespace

AudioFollower::AudioFollower(PageAudioCore& core, QObject* parent) : QObject(parent), core_(core) {
    for (PageSound* sound : {&core_.sounds().wave(), &core_.sounds().mediaPlayer()}) {
        connect(sound, &PageSound::tick, this, [this, sound] { tick(*sound); });
        connect(sound, &PageSound::playChanged, this,
                [this, sound](bool over) { playChanged(*sound, over); });
        connect(sound, &PageSound::failed, this, &AudioFollower::soundFailed);
        connect(sound, &PageSound::noSoundOutput, this, &AudioFollower::noSoundOutput);
    }
}

void AudioFollower::soundFailed(const QString& reason) {
    core_.parts().messages.msgBox(reason);
}

void AudioFollower::noSoundOutput(const QString& why) {
    const PageAudioState& state = core_.state();
    const QString sound = state.learnerRecording.isEmpty() ? state.currentSoundFile : state.learnerRecording;
    const QString which = sound.isEmpty() ? QStringLiteral("The sound") : QStringLiteral("The sound \"%1\"").arg(sound);
    core::showFailure(core_.parts().messages,
                      QStringLiteral("%1 cannot be played because no sound output is available: %2.").arg(which, why));
}

void AudioFollower::tick(PageSound& sound) {
    const PageSoundTraits traits = sound.traits();
    PageAudioState& state = core_.state();
    const AudioBarControls& bar = core_.parts().bar;
    const bool playing = sound.state() == AudioPlayerState::Playing;
    const bool recording = sound.recording();
    double position = sound.positionMs();
    if (traits.rangeEndsByTick && state.stopAtEndOn && position >= state.stopAtEndMs) {
        sound.stop();
        state.stopAtEndOn = false;
    }
    // A device that ends each play keeps the position it played to; the other is read afresh
    // after every stop.
    if (!traits.endsEachPlay)
        position = sound.positionMs();
    if (!recording && position >= sound.lengthMs())
        core_.pressAudioButton(2);
    if (!traits.endsEachPlay)
        position = sound.positionMs();
    bar.positionLabel->setText(positionLabel(position, traits));
    if (!traits.endsEachPlay || position != 0)
        state.stopPosition = static_cast<qint32>(std::nearbyint(position));
    contracts::Recorder* recorder = core_.activeRecorderWindow();
    const int seconds = wholeSeconds(position, traits);
    if (playing) {
        if (core_.timedLines()) {
            const SoundChoiceBehaviour behaviour = core_.sounds().behaviourOf(sound);
            const HighlightStep step = core_.highlighter().follow(
                core_.parts().context.document.objects(), state.currentScriptSound, std::llround(position),
                behaviour.servesSecondSounds, highlightErase(behaviour));
            core_.applyHighlight(step, behaviour.scrollsLinesIntoView);
        }
        bar.slider->setValue(seconds);
        if (recorder != nullptr)
            recorder->setSliderValue(seconds, true);
        core_.showSliderAndButtons();
    }
    if (recording) {
        bar.slider->setMax(seconds);
        if (recorder != nullptr) {
            recorder->setSliderMax(seconds);
            recorder->setSliderValue(seconds, false);
        }
    }
    if (recorder != nullptr)
        recorder->setTimeLabel(coursedata::formatMilliseconds(static_cast<qint32>(position)));
}

void AudioFollower::playChanged(PageSound& sound, bool playOver) {
    const PageSoundTraits traits = sound.traits();
    PageAudioState& state = core_.state();
    // The press on the slider seeks, which cuts a play short on a device that ends each play,
    // and pauses the sound at the thumb: while the learner holds the slider the sound has not
    // ended, and its stop would rewind it under the thumb.
    if (sound.state() == AudioPlayerState::Playing || (traits.endsEachPlay && state.sliderDragging))
        return;
    // The lines this play lit come off at its end; a pause or a stop leaves their marks until
    // the surface is next repainted.
    if (playOver)
        core_.showBackBuffer();
    else
        core_.parts().lines.forgetLitLines();
    if (!core::currentEditionBehaviour().recordsListenedTime || state.currentSoundFile.isEmpty() ||
        (traits.endsEachPlay && sound.fileName().isEmpty()))
        return;
    const qint32 listened = state.stopPosition - state.playStartPosition;
    if (listened > 0)
        core_.addListenedTime(state.currentSoundFile, listened);
    if (traits.endsEachPlay)
        core_.buttonAudioClick(2);
    if (traits.endsEachPlay || listened > 0) {
        state.stopPosition = 0;
        state.playStartPosition = 0;
    }
}

}  // namespace player
