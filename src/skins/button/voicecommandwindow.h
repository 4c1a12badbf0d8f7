#pragma once
#include <QString>

namespace skins {

// What the picture button uses of the voice-command window (`FormVoiceCommand`): the label
// `LabelPhrase` that shows the phrase last shown, and the agent character "Genie" that
// speaks it. The speech subsystem implements it; a button given none acts as when the
// window is not loaded.
class VoiceCommandWindow {
public:
    virtual ~VoiceCommandWindow() = default;

    // `VoiceCommandLoaded`: the window is loaded.
    virtual bool voiceCommandLoaded() const = 0;
    // The program setting "PlayVoiceCommands".
    virtual bool playVoiceCommands() const = 0;
    // The window and its character can be reached now.
    virtual bool isReachable() const = 0;

    virtual QString labelPhrase() const = 0;
    virtual void setLabelPhrase(const QString& phrase) = 0;
    virtual void stopAgent() = 0;
    virtual void speakPhrase(const QString& phrase) = 0;
};

}  // namespace skins
