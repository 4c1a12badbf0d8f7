#pragma once
#include <QString>

#include "contracts/neighbours.h"

namespace core {
class MessageBoxes;
}

namespace app {

// Stands in for every window of another subsystem that is not built yet: the program's message
// box says the window is not available yet. Hidden services (the voice-command hub, the
// recorder window's controls) only answer that they are not there. Each window leaves this
// class as its subsystem implements its interface:
//   voice commands                                                   - sound and speech
class UnbuiltWindows : public contracts::Recorder,
                       public contracts::VoiceCommandHub {
public:
    explicit UnbuiltWindows(core::MessageBoxes& messages) : messages_(messages) {}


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


private:
    void notAvailable(const QString& what);

    core::MessageBoxes& messages_;
};

}  // namespace app
