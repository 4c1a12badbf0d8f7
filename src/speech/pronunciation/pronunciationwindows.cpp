#include "speech/pronunciation/pronunciationwindows.h"

#include "core/state/appstate.h"
#include "speech/pronunciation/formcomparevoice.h"
#include "speech/pronunciation/formsentencepronounce3.h"

namespace speech {

void PronunciationWindows::showSentencePronounce(const contracts::PronounceRequest& request) {
    FormSentencePronounce3 window(practice_(), core::appState().edition.resourceDllHandle.get());
    window.showModal(request, shown_);
}

void PronunciationWindows::showCompareVoice(const QString& soundFile) {
    FormCompareVoice window(comparison_());
    window.showModal(soundFile, shown_);
}

}  // namespace speech
