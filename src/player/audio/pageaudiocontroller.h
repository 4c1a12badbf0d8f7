#pragma once
#include <QObject>
#include <memory>

#include "contracts/editorpageaudio.h"
#include "player/audio/pageaudio.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/scriptlinemenu.h"

namespace contracts {
struct Neighbours;
}
namespace platform {
class WaveOutVolume;
}

namespace player {

class AudioBar;
class AudioFollower;
class PageRolePlay;
class ScriptLinePlayer;

// The page window's audio, as the page window and its object clicks reach it (PageAudio) and as
// the page editor uses it (contracts::EditorPageAudio): the
// page sound on its devices, the audio bar, the position following with the spoken-line highlight,
// script-line playback, the clip player `FormMain.PlayaFile`, role play on the page and the
// "Sound Scripts" menu. The role-play start window and the speech windows reach the walk and
// the clip player through rolePlay() and playaFile().
class PageAudioController : public QObject, public PageAudio, public contracts::EditorPageAudio {
    Q_OBJECT
public:
    // `waveOutVolume` (may be null): the program's output level, which the volume sliders set
    // and every device follows. `windows`: the windows role play and the script-line menu open.
    PageAudioController(PageAudioParts parts, PageSoundDevices sounds, platform::WaveOutVolume* waveOutVolume,
                        const contracts::Neighbours& windows, QObject* parent = nullptr);
    ~PageAudioController() override;

    // ObjectSounds
    void stopPageAudio() override;
    void closePageAudio() override;
    SoundClickOutcome clickSound(const SoundClick& click) override;
    void playRecording(const QString& path) override;
    void playWordSound(const QString& path, std::function<void()> finished) override;
    void playSoundAsync(const QString& path) override;
    void stopForRolePlay() override;

    // PageAudio
    void loadSupportWindows() override;
    void setWaveDeviceServes(bool waveDevice) override { core_->sounds().setWaveDeviceServes(waveDevice); }
    void unloadSupportWindows() override;
    void startFollowingSound() override;
    void stopFollowingSound() override;
    void requestRolePlayStop() override;
    bool soundAnswersKeys() const override;
    void pauseOrPlayKey() override;
    void stepKey(bool forward) override;
    // The menu hangs from the point of the window under the surface point, centred on it.
    void showScriptLineMenu(int index, const QPoint& surfacePoint) override;
    void showCompareVoice(int index) override;
    PageRolePlay* pageRolePlay() override { return rolePlay_.get(); }
    contracts::EditorPageAudio& editorAudio() override { return *this; }

    // contracts::EditorPageAudio (closePageAudio and showScriptLineMenu above)
    // `SelectedRole`: the speaker number of role play and of the editor's Shift+Alt press.
    int selectedRole() const override { return core_->state().selectedRole; }
    void setSelectedRole(int role) override { core_->state().selectedRole = role; }
    // A Record's recorder takes the audio: the stop button's press (`LastMouseButton` 1).
    void stopPageAudioForRecorder() override { stopPageAudio(); }
    // A Record object whose recording is `recordName` was deleted: when the file loaded on the
    // page sound (the wave device's file name, or the media player's address), without its
    // last four characters, ends with that name (letter case ignored), the audio bar is reset:
    // its slider at its Min, disabled and hidden, its buttons hidden.
    void resetAudioBarFor(const QString& recordName) override;
    // What the recorder window of a Record object works on: the page audio's `MMControl1` and
    // the audio bar's slider.
    std::optional<contracts::RecorderPageAudio> recorderPageAudio() override;

    // `FormMain.ButtonAudio_Click`(index) (gated by `LastMouseButton`).
    void buttonAudioClick(int index);
    // `FormMain.PlayaFile`.
    bool playaFile(const QString& fileName, qint64 audioFrom, qint64 audioTo, bool waitFlag);

    PageAudioCore& core() { return *core_; }
    AudioBar& bar() { return *bar_; }
    platform::ClipPlayer& clipPlayer() { return core_->parts().clips; }
    PageRolePlay& rolePlay() { return *rolePlay_; }
    ScriptLineMenu& menu() { return *menu_; }

private:
    void applyOutputLevel(double level);

    std::unique_ptr<PageAudioCore> core_;
    std::unique_ptr<AudioBar> bar_;
    std::unique_ptr<AudioFollower> follower_;
    std::unique_ptr<ScriptLinePlayer> player_;
    std::unique_ptr<PageRolePlay> rolePlay_;
    std::unique_ptr<ScriptLineMenu> menu_;
};

}  // namespace player
