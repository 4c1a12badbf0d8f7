/*
 * Shows the recorder window for the length of one blocking call and passes the page audio's calls
 * on to it meanwhile. Each of those calls goes through openController(), which gives null when
 * there is no window or its controller is not active; the call is then dropped.
 */
#include "speech/recording/recorderwindows.h"

#include "core/state/appstate.h"
#include "speech/recording/formrec.h"

namespace speech {

void RecorderWindows::formRec(coursedata::PageObject& currentObject,
                              const contracts::RecorderPageAudio& pageAudio,
                              const std::function<int(QDialog&)>& run) {
    FormRec window(currentObject, pageAudio, services_, core::appState().edition.resourceDllHandle.get());
    // Set before `run`, because the page audio's calls arrive while the window is being run.
    open_ = &window;
    run(window);
    // From here on page calls find no window. The object is copied back whatever `run` returned;
    // after Cancel the copy holds no change.
    open_ = nullptr;
    window.controller().unload();
    currentObject = window.controller().currentObject();
}

RecorderWindowController* RecorderWindows::openController() const {
    if (open_.isNull() || !open_->controller().active())
        return nullptr;
    return &open_->controller();
}

bool RecorderWindows::recordFormActive() const {
    return openController() != nullptr;
}

void RecorderWindows::setSliderValue(int seconds, bool enabled) {
    if (RecorderWindowController* controller = openController())
        controller->setSliderValue(seconds, enabled);
}

void RecorderWindows::setSliderMax(int seconds) {
    if (RecorderWindowController* controller = openController())
        controller->setSliderMax(seconds);
}

// The page window stops its audio: the recorder stops and rewinds with it.
void RecorderWindows::audioButtonsClick(int index) {
    RecorderWindowController* controller = openController();
    if (controller == nullptr)
        return;
    // Stop takes the way round the left-press gate, since no mouse press in the recorder comes
    // before it; any other index still needs one.
    if (index == AudioStop)
        controller->pageStop();
    else
        controller->audioButtonsClick(index);
}

void RecorderWindows::setTimeLabel(const QString& text) {
    if (RecorderWindowController* controller = openController())
        controller->setTimeLabel(text);
}

}  // namespace speech
