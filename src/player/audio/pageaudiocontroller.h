#pragma once
#include <QObject>
#include <memory>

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

// The page window's audio, as the page window and its object clicks reach it (PageAudio): the
// page sound on its devices, the audio bar, the position following with the spoken-line highlight,
// script-line playback, the clip player `FormMain.PlayaFile`, role play on the page and the
// "Sound Scripts" menu. The role-play start window and the speech windows reach the walk and
// the clip player through rolePlay() and playaFile().
class PageAudioController : public QObject, public PageAudio {
    Q_OBJECT
public:
    // `waveOutVolume` (may be null): the program's output level, which the volume sliders set
    // and every device follows. `windows`: the windows role play and the script-line menu open.
    PageAudioController(PageAudioParts parts, PageSounds sounds, platform::WaveOutVolume* waveOutVolume,
                        const contracts::Neighbours& windows, QObject* parent = nullptr);
    ~PageAudioController() override;

    // PageAudio
    void loadSupportWindows() override;
    void stopPageAudio() override;
    void closePageAudio() override;
    void unloadSupportWindows() override;
    void startFollowingSound() override;
    void stopFollowingSound() override;
    SoundClickOutcome clickSound(const SoundClick& click) override;
    void playRecording(const QString& path) override;
    void playWordSound(const QString& path, std::function<void()> finished) override;
    void playSoundAsync(const QString& path) override;
    void stopForRolePlay() override;
    void requestRolePlayStop() override;
    bool soundAnswersKeys() const override;
    void pauseOrPlayKey() override;
    void stepKey(bool forward) override;
    void showScriptLineMenu(int index, const QPoint& windowPoint) override;
    void showCompareVoice(int index) override;
    void resetAudioBarFor(const QString& recordName) override;
    std::optional<contracts::RecorderPageAudio> recorderPageAudio() override;
    int selectedRole() const override { return core_->state().selectedRole; }
    void setSelectedRole(int role) override { core_->state().selectedRole = role; }
    PageRolePlay* pageRolePlay() override { return rolePlay_.get(); }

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
