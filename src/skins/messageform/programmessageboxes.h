#pragma once
#include <functional>

#include "core/messages/messageboxes.h"

namespace core {
class SettingsStores;
}

namespace contracts {
class VoiceCommandHub;
}

namespace skins {

class FormMessage;

// The program's message boxes: `Module1.ShowMessageForm` shows the skinned FormMessage
// dressed from the edition resource library of the program-wide state; the plain system
// box is left to the given one.
class ProgramMessageBoxes : public core::MessageBoxes {
public:
    // Gets each box as soon as it is shown, to answer it (tests and scripted runs).
    using AnswerHook = std::function<void(FormMessage&)>;
    // `FormVoiceCommand.setVoiceCommand`: word list ("/" after each word), form id, enabled.
    using VoiceCommandHook = std::function<void(const QString& words, int formId, bool enabled)>;

    ProgramMessageBoxes(core::MessageBoxes& plainBoxes, core::SettingsStores& settings);

    int msgBox(const QString& text, int buttons, const QString& title) override;
    int showMessageForm(const core::MessageFormRequest& request) override;

    void setAnswerHook(AnswerHook hook) { answerHook_ = std::move(hook); }
    void setVoiceCommandHook(VoiceCommandHook hook) { voiceCommandHook_ = std::move(hook); }
    // The voice-command hub the box registers its words with, its buttons bound to them.
    void setVoiceCommandHub(contracts::VoiceCommandHub* hub) { voiceCommandHub_ = hub; }

    // The words the box registers while voice commands are on, and its form id.
    static constexpr int VoiceFormId = 14;
    static QString voiceWords();

private:
    core::MessageBoxes& plainBoxes_;
    core::SettingsStores& settings_;
    AnswerHook answerHook_;
    VoiceCommandHook voiceCommandHook_;
    contracts::VoiceCommandHub* voiceCommandHub_ = nullptr;
};

}  // namespace skins
