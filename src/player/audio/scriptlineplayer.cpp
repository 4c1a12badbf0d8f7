/*
 * Plays the sound of a clicked page object, a learner's recording or a single word on the page
 * sound. A click goes to the design mode or the learner's path, and either one opens the sound,
 * sets its start or range, records name and position in the shared audio state and starts it. How
 * a range ends and whether a sound opens in its own time depend on the traits of the device
 * serving the page. Word sounds are watched by a timer, which calls the caller's function once
 * they stop.
 */
#include "player/audio/scriptlineplayer.h"

#include <QFileInfo>
#include <QTimer>
#include <cmath>

#include "core/editions/editionbehaviour.h"
#include "core/files/files.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "platform/media/mp3duration.h"
#include "platform/media/waveaudio.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/pagesound.h"
#include "player/pagecontext.h"

namespace player {

namespace {

// Where page sounds are taken out of the archive to be played.
const QString PageSoundTemp = QStringLiteral("Temp134~2.wav");
// The end of a word is noticed at the next tick, so about 20 ms late at most when the event loop
// is free.
constexpr int WordCheckMs = 20;

}  // namespace

ScriptLinePlayer::ScriptLinePlayer(PageAudioCore& core, QObject* parent)
    : QObject(parent), core_(core), wordTimer_(new QTimer(this)) {
    wordTimer_->setInterval(WordCheckMs);
    connect(wordTimer_, &QTimer::timeout, this, &ScriptLinePlayer::checkWordSound);
}

// True tells the caller that a sound was started on a device that opens in its own time; a refused
// click or a bad index gives false.
bool ScriptLinePlayer::playSoundWhenClickOnScriptObject(int index, Qt::KeyboardModifiers modifiers) {
    if (index < 0 || index >= static_cast<int>(core_.parts().context.document.objects().size()))
        return false;
    core_.state().learnerRecording.clear();
    if (core_.designMode())
        return playInDesignMode(index, modifiers);
    return playForLearner(index);
}

bool ScriptLinePlayer::playInDesignMode(int index, Qt::KeyboardModifiers modifiers) {
    // Compares for Control alone; Control with Shift goes on and counts as a modifier below.
    if (modifiers == Qt::ControlModifier)
        return false;
    PageAudioState& s = core_.state();
    PageSound& sound = core_.sound();
    const PageSoundTraits traits = sound.traits();
    core_.highlighter().clear();
    const coursedata::PageObject object = core_.parts().context.document.objects()[index];
    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    if (!isDialogueLine(object)) {
        sound.open(core_.pageSoundPath(object.text, PageSoundTemp).value_or(QString()));
        const qint32 from = coursedata::soundStartMs(object);
        const qint32 to = coursedata::soundEndMs(object);
        qint32 start = 0;
        // A device that can end a range itself gets both marks, say 2000 to 5000. Otherwise only
        // the start is sought, and the sound runs on past the end mark.
        if (!traits.rangeEndsByTick && edition.soundObjectsPlayStoredRange && from > 0 && to > 0) {
            sound.setRange(from, to);
            start = from;
        } else if (from > 0) {
            sound.seek(from);
            start = from;
        }
        s.playStartPosition = start;
        s.currentSoundFile = coursedata::trimmedFieldText(object.text);
        core_.pressAudioButton(0);
        return traits.opensInItsOwnTime;
    }
    if (!core_.timedLines())
        return false;
    sound.close();
    const SoundChoiceBehaviour behaviour = core_.sounds().behaviourOf(sound);
    // Control alone has already returned, so another modifier or a combination asks for the second
    // sound, provided both device and edition allow it.
    const bool secondSound =
        behaviour.servesSecondSounds && edition.shiftPlaysSecondSound && modifiers != Qt::NoModifier;
    // For the second sound, the object's font name field holds the sound's name.
    const QString file = core_.pageSoundPath(secondSound ? object.font.fontName : object.picID, PageSoundTemp)
                             .value_or(QString());
    const qint32 from =
        secondSound ? coursedata::scriptLineSecondStartMs(object) : coursedata::scriptLineStartMs(object);
    const qint32 to =
        secondSound ? coursedata::scriptLineSecondEndMs(object) : coursedata::scriptLineEndMs(object);
    const bool correct = behaviour.correctsCompressedLines && edition.correctsCompressedLineTimes &&
                         core_.parts().edition.bookCode != edition.bookWithExactLineTimes;
    openLine(file, from, to, correct);
    // The main sound's name is stored even while the second one plays.
    s.currentSoundFile = coursedata::trimmedFieldText(object.picID);
    sound.play();
    return traits.opensInItsOwnTime;
}

// Opens a line's sound on the page sound with its range: the device ends it, or the follower's
// tick stops it at the line's end. Where asked it corrects the range of a compressed sound by the
// ratio of the device's length to the sound's MPEG duration; a sound whose duration cannot be
// read keeps its range.
void ScriptLinePlayer::openLine(const QString& path, qint32 from, qint32 to, bool correctForCompressed) {
    PageSound& sound = core_.sound();
    sound.open(path);
    if (correctForCompressed) {
        // The length is known only once the sound is open, so the correction has to follow open
        // and come before setRange.
        const qint64 length = static_cast<qint64>(sound.lengthMs());
        if (!core::isPcmWaveFile(path)) {
            const double duration = platform::getMP3Duration(path);
            if (duration > 0) {
                // With a device length of 90000 and a duration of 100000 the factor is 0.9, and a
                // line from 20000 to 30000 becomes 18000 to 27000.
                const double factor = static_cast<double>(length) / duration;
                from = static_cast<qint32>(std::nearbyint(from * factor));
                to = static_cast<qint32>(std::nearbyint(to * factor));
            }
        }
        // This limit holds for PCM files as well, whose times are not scaled.
        if (to > length)
            to = static_cast<qint32>(length);
    }
    sound.setRange(from, to);
    PageAudioState& s = core_.state();
    s.playStartPosition = from;
    // Such a device does not end the range itself, so the end is left in the state for the tick to
    // act on.
    if (sound.traits().rangeEndsByTick) {
        s.stopAtEndOn = true;
        s.stopAtEndMs = to;
    }
}

bool ScriptLinePlayer::playForLearner(int index) {
    PageAudioState& s = core_.state();
    PageSound& sound = core_.sound();
    const PageSoundTraits traits = sound.traits();
    const SoundChoiceBehaviour behaviour = core_.sounds().behaviourOf(sound);
    const coursedata::PageObject object = core_.parts().context.document.objects()[index];
    if (!isDialogueLine(object)) {
        // No value means the sound cannot be played, and the method leaves before the object index
        // or sound name changes. In design mode an empty path is opened instead.
        const std::optional<QString> file = core_.pageSoundPath(object.text, PageSoundTemp);
        if (!file)
            return dropUnplayableSound();
        s.currentObjectIndex = index;
        sound.open(*file);
        // The object's backColor serves as the start mark. After a seek the position is read back
        // from the device, so the state holds where it really stands; otherwise the mark is stored
        // without seeking.
        if (behaviour.learnerSoundsStartAtMark) {
            sound.seek(object.backColor);
            s.playStartPosition = static_cast<qint32>(sound.positionMs());
        } else {
            s.playStartPosition = object.backColor;
        }
        s.currentSoundFile = coursedata::trimmedFieldText(object.text);
        core_.pressAudioButton(0);
        core_.markSoundPlayed(coursedata::trimmedFieldText(object.text));
        return traits.opensInItsOwnTime;
    }
    // Stays false for untimed lines and for word sounds, which go to the simple player and not to
    // the page sound.
    bool tookSound = false;
    if (core_.timedLines()) {
        if (behaviour.linesPlayWordSounds && core::currentEditionBehaviour().mciLinesPlayWordSounds) {
            const QString word = coursedata::wordSoundKey(withoutExtension(object.picID));
            const QString file = coursedata::extractWordSound(
                core_.parts().programPaths.dataRoot, word, core_.parts().programPaths.tempFolder + PageSoundTemp,
                core_.parts().programPaths.archiveIndexName, core_.parts().programPaths.archiveDataName);
            if (!file.isEmpty())
                playSoundAsync(file);
        } else {
            const std::optional<QString> file = core_.pageSoundPath(object.picID, PageSoundTemp);
            if (!file)
                return dropUnplayableSound();
            s.currentSoundFile = coursedata::trimmedFieldText(object.picID);
            openLine(*file, coursedata::scriptLineStartMs(object), coursedata::scriptLineEndMs(object),
                     false);
            sound.play();
            tookSound = traits.opensInItsOwnTime;
        }
    }
    core_.markSoundPlayed(coursedata::trimmedFieldText(object.picID));
    return tookSound;
}

// A sound the learner was told cannot be played: the sound before it stops and the bar goes, as
// where a sound does not open. Nothing counts as played.
bool ScriptLinePlayer::dropUnplayableSound() {
    core_.closeSoundControl();
    core_.pressAudioButton(0);
    return false;
}

bool ScriptLinePlayer::showAudioBarForSound() {
    PageSound& sound = core_.sound();
    if (sound.state() == AudioPlayerState::NotOpen)
        return false;
    // A sound that gives less than one bar second still returns true, but the bar is not brought
    // up for it.
    const int maxSeconds = barSeconds(sound.lengthMs(), sound.traits());
    core_.setSliderRange(maxSeconds);
    if (maxSeconds >= 1)
        core_.showBar();
    return true;
}

void ScriptLinePlayer::playRecording(const QString& path) {
    // The recording does not become `CurrentSoundFile`, which the listened time and the line
    // menus go by; a box about it names the recording all the same.
    core_.state().learnerRecording = QFileInfo(path).fileName();
    PageSound& sound = core_.sound();
    sound.close();
    sound.open(path);
    // The slider needs the length of the opened recording, so its range is set after open and
    // before the button is pressed.
    core_.setSliderRange(wholeSeconds(sound.lengthMs(), sound.traits()));
    core_.pressAudioButton(0);
}

void ScriptLinePlayer::playWordSound(const QString& path, std::function<void()> finished) {
    // An earlier word still being watched is dropped, and its function is never called.
    dropWordSound();
    core_.state().learnerRecording.clear();
    PageSound& sound = core_.sound();
    sound.close();
    // The word's end is watched here: the device is not asked to report it.
    const bool playing = sound.open(path) && sound.play(false);
    wordFinished_ = std::move(finished);
    if (playing)
        wordTimer_->start();
    else
        QTimer::singleShot(0, this, &ScriptLinePlayer::checkWordSound);
}

void ScriptLinePlayer::checkWordSound() {
    // A single shot already queued when the word was dropped arrives here and finds nothing to
    // call.
    if (!wordFinished_)
        return;
    if (core_.sound().state() == AudioPlayerState::Playing)
        return;
    wordTimer_->stop();
    // The function is taken out of the member before it runs, so it may itself start the next word
    // without having its new function cleared afterwards.
    std::function<void()> finished = std::exchange(wordFinished_, nullptr);
    finished();
}

void ScriptLinePlayer::dropWordSound() {
    wordTimer_->stop();
    wordFinished_ = nullptr;
}

// Works on the simple sound device, leaving the page sound as it is. A file that does not open is
// passed over silently.
void ScriptLinePlayer::playSoundAsync(const QString& path) {
    platform::WaveAudio& control = core_.simpleSound();
    control.close();
    control.setFileName(path);
    if (control.open())
        control.play();
}

}  // namespace player
