/*
 * Builds a new SpokenSentenceWindow for each request, runs it modally and returns whether the
 * learner stopped the role play.
 */
#include "speech/sentence/sentencewindows.h"

#include "core/state/appstate.h"
#include "speech/sentence/spokensentencewindow.h"

namespace speech {

bool SentenceWindows::showSentenceWindow(const contracts::SentenceRequest& request) {
    SpokenSentenceWindow window(services_(), core::appState().edition.resourceDllHandle.get());
    return window.showModal(request);
}

}  // namespace speech
