#pragma once
#include <QString>

#include "contracts/neighbours.h"

namespace core {
class MessageBoxes;
}

namespace app {

// Stands in for every window of another subsystem that is not built yet: the program's message
// box says the window is not available yet. Windows that open by themselves (the announcement
// page) and hidden services (the voice-command hub, the recorder window's controls) only log
// or answer that they are not there. Each window leaves this class as its subsystem implements
// its interface:
//   the announcement page (the about, products and media path windows
//   and the folder chooser are built: the launcher's StartPageWindows
//   hands the announcement here)                                   - the edition launcher
//   the movie game and role play (the movie players, the Flash
//   notice, the help viewers and the web-link opener are built: the
//   program hands the newer player's movie game here)               - movies and role play
//   pronunciation and recorder windows, voice commands (the sentence
//   window is built: speech's SentenceWindows)                      - sound and speech
//   the object dialogs and duplicates of the page editor (the editor
//   is built: its PageEditorService hands them here)                - the page editor
class UnbuiltWindows : public contracts::RolePlayStarter,
                       public contracts::PronunciationWindow,
                       public contracts::Recorder,
                       public contracts::VoiceCommandHub,
                       public contracts::PageEditor {
public:
    explicit UnbuiltWindows(core::MessageBoxes& messages) : messages_(messages) {}

    // The announcement page `FormInternet`, which the launcher's windows hand here.
    void loadFormInternet();

    // RolePlayStarter: no start window runs a walk, so it is never closed or shown again.
    void startRolePlay(const contracts::RolePlayRequest& request) override;
    void closeStartWindow() override {}
    void showStartWindowAgain() override {}

    // PronunciationWindow
    void showSentencePronounce(const contracts::PronounceRequest& request) override;
    void showCompareVoice(const QString& soundFile) override;

    // Recorder: the recorder window is never open.
    bool recordFormActive() const override { return false; }
    void setSliderValue(int, bool) override {}
    void setSliderMax(int) override {}
    void audioButtonsClick(int) override {}
    void setTimeLabel(const QString&) override {}

    // VoiceCommandHub: not loaded; no edition makes voice commands available.
    void setVoiceCommand(const QString& words, int formId, bool enabled) override;
    void bindVoiceCommands(int, contracts::VoiceCommandBinding) override {}
    bool voiceCommandLoaded() const override { return false; }
    bool playVoiceCommands() const override { return false; }
    bool isReachable() const override { return false; }
    QString labelPhrase() const override { return {}; }
    void setLabelPhrase(const QString&) override {}
    void stopAgent() override {}
    void speakPhrase(const QString&) override {}

    // PageEditor: the page editor's object dialogs and duplicates: in design mode the author
    // hears that they are not there yet. (It takes no gesture and draws nothing.)
    void attachPageWindow(contracts::PageEditorHost*) override {}
    void designModeChanged(bool) override {}
    bool pagePointerEvent(const contracts::PagePointerEvent&) override { return false; }
    bool pageKeyEvent(const contracts::PageKeyEvent&) override { return false; }
    void paintOverlay(QPainter&) override {}
    void copyandPasteControl() override;
    int editObject(int index, int x, int y, int shift) override;

    // The movie game (`FormMovieGame`) that the newer movie player's author button opens.
    void showMovieGame(const QString& moviePath);

private:
    void notAvailable(const QString& what);

    core::MessageBoxes& messages_;
};

}  // namespace app
