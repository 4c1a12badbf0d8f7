#pragma once
#include <QString>

namespace contracts {

// The voice-command hub `FormVoiceCommand`: windows hand it the words they answer to, and the
// picture buttons show and speak the phrase last heard through its label `LabelPhrase` and its
// agent character.
class VoiceCommandHub {
public:
    virtual ~VoiceCommandHub() = default;

    // `FormVoiceCommand.setVoiceCommand`: the words (each followed by "/") of window `formId`.
    virtual void setVoiceCommand(const QString& words, int formId, bool enabled) = 0;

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

}  // namespace contracts
