/*
 * Each call first tries the chart module and reports a failure in a message box, then builds one
 * window on the stack from freshly made services and runs it modally, so the window is destroyed
 * before the call returns.
 */
#include "speech/pronunciation/pronunciationwindows.h"

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "platform/charts/flatchartmodule.h"
#include "speech/pronunciation/formcomparevoice.h"
#include "speech/pronunciation/loudnesschartview.h"
#include "speech/pronunciation/pronunciationpracticewindow.h"

namespace speech {

void PronunciationWindows::showSentencePronounce(const contracts::PronounceRequest& request) {
    sayIfChartsCannotBeDrawn();
    PronunciationPracticeWindow window(practice_(), core::appState().edition.resourceDllHandle.get());
    window.showModal(request, shown_);
}

void PronunciationWindows::showCompareVoice(const QString& soundFile) {
    sayIfChartsCannotBeDrawn();
    FormCompareVoice window(comparison_());
    window.showModal(soundFile, shown_);
}

// The windows work without their chart, a note in its place.
void PronunciationWindows::sayIfChartsCannotBeDrawn() {
    QString error;
    // Nothing remembers that the box was shown: while the module stays null, it comes up before
    // every window.
    if (platform::programFlatCharts(&error) == nullptr)
        core::showFailure(messages_, QString::fromLatin1(LoudnessChartsUnavailable) + u' ' + error);
}

}  // namespace speech
