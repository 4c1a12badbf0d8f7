/*
 * Links the learner windows to the program's message box and voice-command hub. A window fills its
 * binding through bindVoicePushButton before registerVoiceWords, which takes it by value and moves
 * it on to the hub.
 */
#include "learners/window/learnerwindowservices.h"

#include <QPointer>
#include <QPushButton>

#include "contracts/voicecommandhub.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "learners/accounts/learneraccounts.h"

namespace learners {

int showLearnerMessage(LearnerWindowServices& services, const LearnerMessage& message, int style) {
    // A non-zero number wins over the message's own text, which is shown only for number 0.
    const QString text = message.number != 0 ? services.messageText(message.number) : message.text;
    return services.messages.showMessageForm({text, style, false, 0, QString()});
}

void registerVoiceWords(LearnerWindowServices& services, const QString& words, int formId,
                        contracts::VoiceCommandBinding binding) {
    const core::ModeSwitches& modes = core::appState().modes;
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    services.voiceCommands.bindVoiceCommands(formId, std::move(binding));
    services.voiceCommands.setVoiceCommand(words, formId, true);
}

void bindVoicePushButton(contracts::VoiceCommandBinding& binding, const QString& action,
                         QPushButton* button) {
    // QPointer turns null once the button is destroyed, so an action kept longer than its window
    // does not follow a dangling pointer.
    binding.actions[action] = [button = QPointer<QPushButton>(button)](int) {
        if (button)
            button->click();
    };
}

}  // namespace learners
