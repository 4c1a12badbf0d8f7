#pragma once
#include <QPoint>
#include <functional>
#include <memory>

#include "contracts/voicecommandhub.h"
#include "speech/recognition/sr.h"
#include "speech/voicecommand/facepictures.h"

namespace platform {
class ResourceLibrary;
}

namespace speech {

class AgentCharacter;
class FormVoiceCommand;
class VoiceCommandHub;

// What the hub takes from the program.
struct VoiceCommandServices {
    std::function<SrServices()> sr;
    std::function<bool(const QString& key)> programFlag;  // `Lock.GetProgramFlag`
    std::function<void(const QString& key, bool value)> setProgramFlag;
    // The edition resource library of the face pictures.
    std::function<const platform::ResourceLibrary*()> resourceLibrary;
    // The character; empty: the agent window of our own drawing.
    std::function<std::unique_ptr<AgentCharacter>(const FacePictures&)> makeAgent;
};

// The program's voice-command hub as the other windows reach it: loaded by the start routine
// or the settings dialog while both voice-command switches are on (or by the first word list
// that reaches it), it holds the hub, its window `FormVoiceCommand` and its agent character.
// It also takes the choices of the popup holder's "VoiceCommand" menu.
class VoiceCommandWindows : public contracts::VoiceCommandHub, public contracts::VoiceCommandMenuTarget {
public:
    explicit VoiceCommandWindows(VoiceCommandServices services);
    ~VoiceCommandWindows() override;

    // The window's load (hidden) and unload.
    void load();
    void unload();
    // The start page's "Voice Command" button.
    void showFormVoiceCommand() override;

    // The popup holder's "VoiceCommand" menu, opened on the character's right click at the
    // point; empty until the program wires the holder.
    void setPopupMenu(std::function<void(QPoint)> popup) { popupMenu_ = std::move(popup); }
    // The recogniser the hub listens through from its next load on, in place of the one its
    // services make (tests hand in theirs).
    void setRecognizerFactory(platform::SpeechRecognizerFactory factory) {
        recognizers_ = std::move(factory);
    }

    speech::VoiceCommandHub* hub() const { return hub_.get(); }
    FormVoiceCommand* form() const { return form_.get(); }
    AgentCharacter* agent() const { return agent_.get(); }

    // contracts::VoiceCommandHub
    void setVoiceCommand(const QString& words, int formId, bool enabled) override;
    void bindVoiceCommands(int formId, contracts::VoiceCommandBinding binding) override;
    bool voiceCommandLoaded() const override { return hub_ != nullptr; }
    bool playVoiceCommands() const override;
    bool isReachable() const override { return hub_ != nullptr && agent_ != nullptr; }
    QString labelPhrase() const override;
    void setLabelPhrase(const QString& phrase) override;
    void stopAgent() override;
    void speakPhrase(const QString& phrase) override;

    // contracts::VoiceCommandMenuTarget
    void voiceCommandChecked(bool checked) override;
    void playVoiceCommandChecked(bool checked) override;
    void freeDictationStatus(bool on) override;
    bool playVoiceCommandsSetting() const override { return playVoiceCommands(); }

private:
    VoiceCommandServices services_;
    FacePictures faces_;
    std::unique_ptr<AgentCharacter> agent_;
    std::unique_ptr<speech::VoiceCommandHub> hub_;
    std::unique_ptr<FormVoiceCommand> form_;
    std::function<void(QPoint)> popupMenu_;
    platform::SpeechRecognizerFactory recognizers_;
};

}  // namespace speech
