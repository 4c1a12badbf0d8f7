#pragma once
#include <memory>

#include "player/actions/pageobjectactions.h"
#include "player/audio/pageaudio.h"
#include "player/formmain.h"
#include "player/skins/pagewindowskin.h"
#include "support/fakeeditorpageaudio.h"

// The page window's own parts that a test does not exercise, built doing nothing: no skin
// dresses the window, no sound plays, no object acts on the pointer.
namespace quietparts {

inline void skin(player::FormMainServices& services) {
    services.makeSkin = [](player::FormMain&) { return std::make_unique<player::PageWindowSkin>(); };
}

// A page audio that plays nothing and answers every call as one without sound devices does;
// a test's fake overrides the calls it notes.
class QuietAudio : public player::PageAudio {
public:
    void stopPageAudio() override {}
    void closePageAudio() override {}
    player::SoundClickOutcome clickSound(const player::SoundClick&) override { return {}; }
    void playRecording(const QString&) override {}
    void playWordSound(const QString&, std::function<void()> finished) override {
        if (finished)
            finished();
    }
    void playSoundAsync(const QString&) override {}
    void stopForRolePlay() override {}
    void loadSupportWindows() override {}
    void setWaveDeviceServes(bool) override {}
    void unloadSupportWindows() override {}
    void startFollowingSound() override {}
    void stopFollowingSound() override {}
    void requestRolePlayStop() override {}
    bool soundAnswersKeys() const override { return false; }
    void pauseOrPlayKey() override {}
    void stepKey(bool) override {}
    void showScriptLineMenu(int, const QPoint&) override {}
    void showCompareVoice(int) override {}
    player::PageRolePlay* pageRolePlay() override { return nullptr; }
    contracts::EditorPageAudio& editorAudio() override { return editor; }

    testsupport::FakeEditorPageAudio editor;
};

inline void audio(player::FormMainServices& services) {
    services.makeAudio = [](player::FormMain&) { return std::make_unique<QuietAudio>(); };
}

inline void objectActions(player::FormMainServices& services) {
    services.makeObjectActions = [](player::FormMain&) {
        return std::make_unique<player::PageObjectActions>();
    };
}

}  // namespace quietparts
