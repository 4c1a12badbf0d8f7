#include "player/audio/pageaudiocontroller.h"

#include <algorithm>

#include "contracts/neighbours.h"
#include "platform/media/clipplayer.h"
#include "platform/media/mediaplayercontrol.h"
#include "platform/media/waveaudio.h"
#include "platform/media/waveoutvolume.h"
#include "player/audio/audiobar.h"
#include "player/audio/audiofollower.h"
#include "player/audio/pageroleplay.h"
#include "player/audio/scriptlineplayer.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/scrollbars/newhscrollbar.h"

namespace player {

PageAudioController::PageAudioController(PageAudioParts parts, SoundDevices devices,
                                         platform::WaveOutVolume* waveOutVolume,
                                         const contracts::Neighbours& windows, QObject* parent)
    : QObject(parent), core_(std::make_unique<PageAudioCore>(parts, std::move(devices))) {
    bar_ = std::make_unique<AudioBar>(*core_, waveOutVolume);
    follower_ = std::make_unique<AudioFollower>(*core_);
    player_ = std::make_unique<ScriptLinePlayer>(*core_);
    rolePlay_ = std::make_unique<PageRolePlay>(*core_, parts.clips, windows.sentenceWindow, windows.rolePlay);
    menu_ = std::make_unique<ScriptLineMenu>(*core_, *player_, parts.clips, *rolePlay_, windows);
    if (waveOutVolume != nullptr) {
        applyOutputLevel(waveOutVolume->outputLevel());
        connect(waveOutVolume, &platform::WaveOutVolume::volumeChanged, this,
                &PageAudioController::applyOutputLevel);
    }
}

PageAudioController::~PageAudioController() = default;

void PageAudioController::applyOutputLevel(double level) {
    core_->mmControl1().setOutputLevel(level);
    core_->simpleSound().setOutputLevel(level);
    core_->windowsMediaPlayer1().setOutputLevel(level);
}

void PageAudioController::loadSupportWindows() {
    bar_->loadElements();
    core_->highlighter().clear();
}

void PageAudioController::stopPageAudio() {
    core_->pressAudioButton(2);
}

void PageAudioController::closePageAudio() {
    player_->dropWordSound();
    core_->closeSoundControl();
}

void PageAudioController::unloadSupportWindows() {
    bar_->buttonAudioFMouseUp();
    player_->dropWordSound();
    core_->mmControl1().close();
    clipPlayer().close();
    core_->simpleSound().close();
    core_->windowsMediaPlayer1().close();
}

void PageAudioController::mediaPlayerTick() {
    follower_->timerWindowsMediaPlayerTick();
}

void PageAudioController::fillAudioRect(int index, qint32 colour) {
    core_->fillAudioRect(index, colour);
}

void PageAudioController::setCurrentScriptSound(const QString& sound) {
    core_->state().currentScriptSound = sound;
}

void PageAudioController::playSoundWhenClickOnScriptObject(int index, bool& flagMediaPlayer, int shift) {
    player_->playSoundWhenClickOnScriptObject(index, flagMediaPlayer, shift);
}

bool PageAudioController::showAudioBarForSound() {
    bar_->loadElements();
    return player_->showAudioBarForSound();
}

std::optional<contracts::RecorderPageAudio> PageAudioController::recorderPageAudio() {
    PageAudioCore& core = *core_;
    return contracts::RecorderPageAudio{
        core.mmControl1(), [&core](int maxSeconds) { core.setSliderRange(maxSeconds); },
        [&core](int seconds) { core.parts().controls.hScrollAudio->setValue(seconds); }};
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
    if (PageAudioCore::useSoundControl1()) {
        core_->mmControl1().stop();
        core_->mmControl1().close();
    } else {
        core_->windowsMediaPlayer1().stop();
        core_->windowsMediaPlayer1().close();
    }
}

void PageAudioController::requestRolePlayStop() {
    core_->state().rolePlayStopRequest = true;
}

void PageAudioController::pauseOrPlayKey() {
    platform::WaveAudio& mci = core_->mmControl1();
    if (mci.mode() == platform::mci::ModePlaying)
        mci.pause();
    else
        core_->playMci();
}

void PageAudioController::stepKey(bool forward) {
    constexpr qint64 StepMs = 500;
    platform::WaveAudio& mci = core_->mmControl1();
    if (mci.mode() != platform::mci::ModePlaying)
        return;
    // Half a second back from the first half second goes to the start, never before it.
    mci.setTo(std::max<qint64>(0, mci.position() + (forward ? StepMs : -StepMs)));
    mci.seek();
    core_->playMci();
}

void PageAudioController::showScriptLineMenu(int index, const QPoint& windowPoint) {
    menu_->showFor(index, windowPoint);
}

void PageAudioController::showCompareVoice(int index) {
    menu_->compareVoice(index);
}

void PageAudioController::resetAudioBarFor(const QString& recordName) {
    const QString loaded =
        core_->useSoundControl1() ? core_->mmControl1().fileName() : core_->windowsMediaPlayer1().url();
    if (loaded.size() < 4 || !loaded.chopped(4).endsWith(recordName, Qt::CaseInsensitive))
        return;
    skins::NewHScrollBar* slider = core_->parts().controls.hScrollAudio;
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
