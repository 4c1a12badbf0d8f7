/*
 * Joins the parts of the page audio and passes the window's calls on to them. The core holds the
 * devices and the shared state; the bar, the follower, the line player, role play and the menu all
 * work on that one core. Calls that act on the current sound ask the core for the serving device
 * each time, while level changes, unloading and the end of ticking reach both page devices.
 */
#include "player/audio/pageaudiocontroller.h"

#include <algorithm>

#include "contracts/neighbours.h"
#include "platform/media/clipplayer.h"
#include "platform/media/waveaudio.h"
#include "platform/media/waveoutvolume.h"
#include "player/audio/audiobar.h"
#include "player/audio/audiofollower.h"
#include "player/audio/pageroleplay.h"
#include "player/audio/pagesound.h"
#include "player/audio/scriptlineplayer.h"
#include "skins/scrollbars/newhscrollbar.h"

namespace player {

// The core comes first because every other part is built on it, and the menu last because it also
// takes the line player and role play. The members are destroyed in the reverse of their
// declaration, so the core outlives the parts that refer to it.
PageAudioController::PageAudioController(PageAudioParts parts, PageSoundDevices sounds,
                                         platform::WaveOutVolume* waveOutVolume,
                                         const contracts::Neighbours& windows, QObject* parent)
    : QObject(parent), core_(std::make_unique<PageAudioCore>(parts, std::move(sounds))) {
    bar_ = std::make_unique<AudioBar>(*core_, waveOutVolume);
    follower_ = std::make_unique<AudioFollower>(*core_);
    player_ = std::make_unique<ScriptLinePlayer>(*core_);
    rolePlay_ = std::make_unique<PageRolePlay>(*core_, parts.clips, windows.sentenceWindow, windows.rolePlay);
    menu_ = std::make_unique<ScriptLineMenu>(*core_, *player_, parts.clips, *rolePlay_, windows);
    if (waveOutVolume != nullptr) {
        // Set at once, as the signal connected below reports only later changes.
        applyOutputLevel(waveOutVolume->outputLevel());
        connect(waveOutVolume, &platform::WaveOutVolume::volumeChanged, this,
                &PageAudioController::applyOutputLevel);
    }
}

PageAudioController::~PageAudioController() = default;

// The device that is not serving gets the level too, so a switch between the two needs no further
// call.
void PageAudioController::applyOutputLevel(double level) {
    core_->sounds().wave().setOutputLevel(level);
    core_->simpleSound().setOutputLevel(level);
    core_->sounds().mediaPlayer().setOutputLevel(level);
}

void PageAudioController::loadSupportWindows() {
    bar_->loadElements();
    core_->highlighter().clear();
}

void PageAudioController::stopPageAudio() {
    core_->pressAudioButton(2);
}

void PageAudioController::closePageAudio() {
    // Dropped before the close, so that nothing the device reports while closing can run the
    // pending callback.
    player_->dropWordSound();
    core_->closeSoundControl();
}

void PageAudioController::unloadSupportWindows() {
    bar_->buttonAudioFMouseUp();
    player_->dropWordSound();
    core_->sounds().wave().close();
    clipPlayer().close();
    core_->simpleSound().close();
    core_->sounds().mediaPlayer().close();
}

void PageAudioController::startFollowingSound() {
    core_->sound().startTicking();
}

// Both devices stop, whichever serves now: the choice may have changed since startFollowingSound
// started one of them.
void PageAudioController::stopFollowingSound() {
    core_->sounds().wave().stopTicking();
    core_->sounds().mediaPlayer().stopTicking();
}

SoundClickOutcome PageAudioController::clickSound(const SoundClick& click) {
    return playClickedSound(*core_, *bar_, *player_, click);
}

// The two functions keep a reference to the core, so the result may be used only while this
// controller lives.
std::optional<contracts::RecorderPageAudio> PageAudioController::recorderPageAudio() {
    PageAudioCore& core = *core_;
    return contracts::RecorderPageAudio{core.sounds().waveDevice(),
                                        [&core](int maxSeconds) { core.setSliderRange(maxSeconds); },
                                        [&core](int seconds) { core.parts().bar.slider->setValue(seconds); }};
}

void PageAudioController::playRecording(const QString& path) {
    player_->playRecording(path);
}

void PageAudioController::playWordSound(const QString& path, std::function<void()> finished) {
    player_->playWordSound(path, std::move(finished));
}

void PageAudioController::playSoundAsync(const QString& path) {
    player_->playSoundAsync(path);
}

void PageAudioController::stopForRolePlay() {
    core_->disableRolePlay();
    player_->dropWordSound();
    PageSound& sound = core_->sound();
    sound.stop();
    sound.close();
}

// Only sets the flag; the walk reads it at its next step, and stopRolePlay clears it.
void PageAudioController::requestRolePlayStop() {
    core_->state().rolePlayStopRequest = true;
}

bool PageAudioController::soundAnswersKeys() const {
    return core_->sounds().behaviourOf(core_->sound()).answersWindowKeys;
}

void PageAudioController::pauseOrPlayKey() {
    PageSound& sound = core_->sound();
    if (sound.state() == AudioPlayerState::Playing)
        sound.pause();
    else
        sound.play();
}

// From 1200 ms a step forward seeks to 1700; from 300 ms a step back would give -200 and is held
// at 0. A sound that is not playing is left where it is.
void PageAudioController::stepKey(bool forward) {
    constexpr double StepMs = 500;
    PageSound& sound = core_->sound();
    if (sound.state() != AudioPlayerState::Playing)
        return;
    // Half a second back from the first half second goes to the start, never before it.
    sound.seek(std::max(0.0, sound.positionMs() + (forward ? StepMs : -StepMs)));
    sound.play();
}

void PageAudioController::showScriptLineMenu(int index, const QPoint& surfacePoint) {
    menu_->showFor(index, surfacePoint);
}

void PageAudioController::showCompareVoice(int index) {
    menu_->compareVoice(index);
}

void PageAudioController::resetAudioBarFor(const QString& recordName) {
    const QString loaded = core_->sound().fileName();
    // The length test must come first, since chopped(4) is undefined on a shorter name.
    // "C:/rec/Unit1.wav" becomes "C:/rec/Unit1", which matches the record name "unit1".
    if (loaded.size() < 4 || !loaded.chopped(4).endsWith(recordName, Qt::CaseInsensitive))
        return;
    skins::NewHScrollBar* slider = core_->parts().bar.slider;
    slider->setValue(slider->min());
    core_->hideBar();
}

void PageAudioController::buttonAudioClick(int index) {
    core_->buttonAudioClick(index);
}

bool PageAudioController::playaFile(const QString& fileName, qint64 audioFrom, qint64 audioTo,
                                    bool waitFlag) {
    return clipPlayer().playaFile(fileName, audioFrom, audioTo, waitFlag);
}

}  // namespace player
