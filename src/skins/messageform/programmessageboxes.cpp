/*
 * Builds a fresh FormMessage for each request, loads its style before its text, offers the spoken
 * words if voice commands are on, and blocks in the modal show until an answer code comes back.
 * Plain boxes go straight to the object given at construction. That object and the settings are
 * held by reference, so both must outlive this one.
 */
#include "skins/messageform/programmessageboxes.h"

#include "contracts/voicecommandhub.h"
#include "core/state/appstate.h"
#include "desktop/windows/windowowners.h"
#include "skins/messageform/formmessage.h"

namespace skins {

ProgramMessageBoxes::ProgramMessageBoxes(core::MessageBoxes& plainBoxes, core::SettingsStores& settings)
    : plainBoxes_(plainBoxes), settings_(settings) {
}

QString ProgramMessageBoxes::voiceWords() {
    return QStringLiteral("Ok/Cancel/Yes/No/Close window/Close/Exit/");
}

int ProgramMessageBoxes::msgBox(const QString& text, int buttons, const QString& title) {
    return plainBoxes_.msgBox(text, buttons, title);
}

int ProgramMessageBoxes::showMessageForm(const core::MessageFormRequest& request) {
    const core::AppState& state = core::appState();
    FormMessage form(state.edition.resourceDllHandle.get(), settings_, state.edition.skinStyle,
                     desktop::ownerWindow());
    form.load(request.style);
    form.setMessage(request);
    if (state.modes.voiceCommandAvailable && state.modes.voiceCommandOn) {
        if (voiceCommandHook_)
            voiceCommandHook_(voiceWords(), VoiceFormId, true);
        if (voiceCommandHub_) {
            contracts::VoiceCommandBinding binding;
            binding.window = &form;
            binding.actions[QStringLiteral("click MyButtons")] = [&form](int index) {
                form.myButtonsClick(index);
            };
            // The button action is bound before the words are enabled, so a word finds its handler
            // in place.
            voiceCommandHub_->bindVoiceCommands(VoiceFormId, std::move(binding));
            voiceCommandHub_->setVoiceCommand(voiceWords(), VoiceFormId, true);
        }
    }
    // Stays empty without an answer hook. The lambda holds its own copy of the hook, so setting
    // another while the box is open does not affect this box.
    ShownHook shown;
    if (answerHook_)
        shown = [hook = answerHook_](QWidget& box) { hook(static_cast<FormMessage&>(box)); };
    return form.showModal(shown);
}

}  // namespace skins
