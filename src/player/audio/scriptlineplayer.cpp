#include "player/audio/scriptlineplayer.h"

#include <QTimer>
#include <cmath>

#include "core/editions/editionbehaviour.h"
#include "core/files/files.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "platform/media/mediaplayercontrol.h"
#include "platform/media/mp3duration.h"
#include "platform/media/waveaudio.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/pageaudiocore.h"
#include "player/pagecontext.h"

namespace player {

namespace {

// Where page sounds are taken out of the archive to be played.
const QString PageSoundTemp = QStringLiteral("Temp134~2.wav");
constexpr int WordCheckMs = 20;

const core::AppState& state() {
    return core::appState();
}

}  // namespace

ScriptLinePlayer::ScriptLinePlayer(PageAudioCore& core, QObject* parent)
    : QObject(parent), core_(core), wordTimer_(new QTimer(this)) {
    wordTimer_->setInterval(WordCheckMs);
    connect(wordTimer_, &QTimer::timeout, this, &ScriptLinePlayer::checkWordSound);
}

void ScriptLinePlayer::playSoundWhenClickOnScriptObject(int index, bool& flagMediaPlayer, int shift) {
    if (index < 0 || index >= static_cast<int>(core_.parts().context.document.objects().size()))
        return;
    if (state().modes.designMode)
        playInDesignMode(index, flagMediaPlayer, shift);
    else
        playForLearner(index, flagMediaPlayer);
}

void ScriptLinePlayer::playInDesignMode(int index, bool& flagMediaPlayer, int shift) {
    if (shift == 2)
        return;
    PageAudioState& s = core_.state();
    core_.highlighter().clear();
    const coursedata::PageObject object = core_.parts().context.document.objects()[index];
    const bool mci = PageAudioCore::useSoundControl1();
    if (!isDialogueLine(object)) {
        const QString file = core_.pageSoundPath(object.text, PageSoundTemp);
        qint32 start = 0;
        if (mci) {
            platform::WaveAudio& control = core_.mmControl1();
            control.setFileName(file);
            control.open();
            const qint32 from = coursedata::soundStartMs(object);
            const qint32 to = coursedata::soundEndMs(object);
            if (core::currentEditionBehaviour().soundObjectsPlayStoredRange && from > 0 && to > 0) {
                control.setFrom(from);
                control.setTo(to);
                start = from;
            } else if (from > 0) {
                control.setTo(from);
                control.seek();
                start = from;
            }
        } else {
            platform::MediaPlayerControl& player = core_.windowsMediaPlayer1();
            player.setUrl(file);
            if (coursedata::soundStartMs(object) > 0) {
                player.setCurrentPosition(coursedata::soundStartMs(object) / 1000.0);
                start = object.backColor;
            }
            flagMediaPlayer = true;
        }
        s.playStartPosition = start;
        s.currentSoundFile = coursedata::trimmedFieldText(object.text);
        core_.pressAudioButton(0);
        return;
    }
    if (state().edition.courseVersion != 2)
        return;
    if (mci) {
        core_.mmControl1().close();
        const core::EditionBehaviour& edition = core::currentEditionBehaviour();
        const bool secondSound = edition.shiftPlaysSecondSound && shift != 0;
        const QString file =
            core_.pageSoundPath(secondSound ? object.font.fontName : object.picID, PageSoundTemp);
        const qint32 from =
            secondSound ? coursedata::scriptLineSecondStartMs(object) : coursedata::scriptLineStartMs(object);
        const qint32 to =
            secondSound ? coursedata::scriptLineSecondEndMs(object) : coursedata::scriptLineEndMs(object);
        const bool correct =
            edition.correctsCompressedLineTimes && state().edition.bookCode != edition.bookWithExactLineTimes;
        openLineOnMci(file, from, to, correct);
        s.currentSoundFile = coursedata::trimmedFieldText(object.picID);
        core_.playMci();
    } else {
        openLineOnMediaPlayer(object, flagMediaPlayer);
        s.playStartPosition = coursedata::scriptLineStartMs(object);
        s.currentSoundFile = coursedata::trimmedFieldText(object.picID);
    }
}

// Opens a line's sound on the MCI page audio with its range. Where the edition says so it corrects
// the range of a compressed sound by the ratio of the device's length to the sound's MPEG duration; a sound
// whose duration cannot be read keeps its range.
void ScriptLinePlayer::openLineOnMci(const QString& path, qint32 from, qint32 to, bool correctForCompressed) {
    platform::WaveAudio& control = core_.mmControl1();
    control.setFileName(path);
    control.open();
    if (correctForCompressed) {
        const qint64 length = control.length();
        if (!core::isPcmWaveFile(path)) {
            const double duration = platform::getMP3Duration(path);
            if (duration > 0) {
                const double factor = static_cast<double>(length) / duration;
                from = static_cast<qint32>(std::nearbyint(from * factor));
                to = static_cast<qint32>(std::nearbyint(to * factor));
            }
        }
        if (to > length)
            to = static_cast<qint32>(length);
    }
    control.setFrom(from);
    control.setTo(to);
    core_.state().playStartPosition = from;
}

// Opens a line's sound on the media player at the line's start; the tick stops it at the
// line's end.
void ScriptLinePlayer::openLineOnMediaPlayer(const coursedata::PageObject& line, bool& flagMediaPlayer) {
    platform::MediaPlayerControl& player = core_.windowsMediaPlayer1();
    player.setUrl(core_.pageSoundPath(line.picID, PageSoundTemp));
    player.setCurrentPosition(coursedata::scriptLineStartMs(line) / 1000.0);
    PageAudioState& s = core_.state();
    s.stopAtEndOn = true;
    s.stopAtEndMs = coursedata::scriptLineEndMs(line);
    flagMediaPlayer = true;
}

void ScriptLinePlayer::playForLearner(int index, bool& flagMediaPlayer) {
    PageAudioState& s = core_.state();
    const coursedata::PageObject object = core_.parts().context.document.objects()[index];
    const bool mci = PageAudioCore::useSoundControl1();
    if (!isDialogueLine(object)) {
        const QString file = core_.pageSoundPath(object.text, PageSoundTemp);
        s.currentObjectIndex = index;
        if (mci) {
            platform::WaveAudio& control = core_.mmControl1();
            control.setFileName(file);
            control.open();
            control.setTo(object.backColor);
            control.seek();
            s.playStartPosition = static_cast<qint32>(control.position());
        } else {
            core_.windowsMediaPlayer1().setUrl(file);
            flagMediaPlayer = true;
            s.playStartPosition = object.backColor;
        }
        s.currentSoundFile = coursedata::trimmedFieldText(object.text);
        core_.pressAudioButton(0);
        core_.markSoundPlayed(coursedata::trimmedFieldText(object.text));
        return;
    }
    if (state().edition.courseVersion == 2) {
        if (mci && core::currentEditionBehaviour().mciLinesPlayWordSounds) {
            const QString word = coursedata::wordSoundKey(withoutExtension(object.picID));
            const QString file =
                coursedata::extractWordSound(word, state().paths.tempFolder + PageSoundTemp,
                                             state().paths.archiveIndexName, state().paths.archiveDataName);
            if (!file.isEmpty())
                playSoundAsync(file);
        } else if (mci) {
            platform::WaveAudio& control = core_.mmControl1();
            control.setFileName(core_.pageSoundPath(object.picID, PageSoundTemp));
            control.open();
            control.setFrom(coursedata::scriptLineStartMs(object));
            control.setTo(coursedata::scriptLineEndMs(object));
            s.currentSoundFile = coursedata::trimmedFieldText(object.picID);
            s.playStartPosition = coursedata::scriptLineStartMs(object);
            core_.playMci();
        } else {
            s.currentSoundFile = coursedata::trimmedFieldText(object.picID);
            s.playStartPosition = coursedata::scriptLineStartMs(object);
            openLineOnMediaPlayer(object, flagMediaPlayer);
        }
    }
    core_.markSoundPlayed(coursedata::trimmedFieldText(object.picID));
}

bool ScriptLinePlayer::showAudioBarForSound() {
    int maxSeconds = 0;
    if (PageAudioCore::useSoundControl1()) {
        platform::WaveAudio& control = core_.mmControl1();
        if (control.mode() == platform::mci::ModeNotOpen)
            return false;
        const qint64 length = control.length();
        maxSeconds = static_cast<int>(length / 1000);
        if (maxSeconds == 0 && length >= 1)
            maxSeconds = 1;
    } else {
        platform::MediaPlayerControl& player = core_.windowsMediaPlayer1();
        if (player.openState() != platform::wmp::OpenStateMediaOpen)
            return false;
        maxSeconds = static_cast<int>(std::nearbyint(player.duration()));
    }
    core_.setSliderRange(maxSeconds);
    if (maxSeconds >= 1)
        core_.showBar();
    return true;
}

void ScriptLinePlayer::playRecording(const QString& path) {
    if (PageAudioCore::useSoundControl1()) {
        platform::WaveAudio& control = core_.mmControl1();
        control.close();
        control.setFileName(path);
        control.open();
        core_.setSliderRange(static_cast<int>(control.length() / 1000));
    } else {
        platform::MediaPlayerControl& player = core_.windowsMediaPlayer1();
        player.setUrl(path);
        core_.setSliderRange(static_cast<int>(std::nearbyint(player.duration())));
    }
    core_.pressAudioButton(0);
}

void ScriptLinePlayer::playWordSound(const QString& path, std::function<void()> finished) {
    dropWordSound();
    bool playing = false;
    if (PageAudioCore::useSoundControl1()) {
        platform::WaveAudio& control = core_.mmControl1();
        control.close();
        control.setFileName(path);
        playing = control.open() && control.play();
    } else {
        platform::MediaPlayerControl& player = core_.windowsMediaPlayer1();
        player.setUrl(path);
        player.play();
        playing = player.playState() == platform::wmp::PlayStatePlaying;
    }
    wordFinished_ = std::move(finished);
    if (playing)
        wordTimer_->start();
    else
        QTimer::singleShot(0, this, &ScriptLinePlayer::checkWordSound);
}

void ScriptLinePlayer::checkWordSound() {
    if (!wordFinished_)
        return;
    const bool playing = PageAudioCore::useSoundControl1()
                             ? core_.mmControl1().mode() == platform::mci::ModePlaying
                             : core_.windowsMediaPlayer1().playState() == platform::wmp::PlayStatePlaying;
    if (playing)
        return;
    wordTimer_->stop();
    std::function<void()> finished = std::exchange(wordFinished_, nullptr);
    finished();
}

void ScriptLinePlayer::dropWordSound() {
    wordTimer_->stop();
    wordFinished_ = nullptr;
}

void ScriptLinePlayer::playSoundAsync(const QString& path) {
    platform::WaveAudio& control = core_.simpleSound();
    control.close();
    control.setFileName(path);
    if (control.open())
        control.play();
}

}  // namespace player
