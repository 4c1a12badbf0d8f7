#pragma once
#include <QWidget>
#include <functional>

#include "contracts/pronunciationwindow.h"
#include "speech/pronunciation/pronunciationpractice.h"
#include "speech/pronunciation/voicecomparison.h"

namespace core {
class MessageBoxes;
}

namespace speech {

// Opens the pronunciation practice window and the voice comparison window for the page
// window and the sentence window: one window per call, shown modally. Where the module of
// their loudness charts does not load, the program's box says so first.
class PronunciationWindows : public contracts::PronunciationWindow {
public:
    // The services are asked once per window, so that each window holds its own recogniser
    // and devices.
    PronunciationWindows(core::MessageBoxes& messages, std::function<PronunciationServices()> practice,
                         std::function<VoiceComparisonServices()> comparison)
        : messages_(messages), practice_(std::move(practice)), comparison_(std::move(comparison)) {}

    void showSentencePronounce(const contracts::PronounceRequest& request) override;
    void showCompareVoice(const QString& soundFile) override;

    // Scripted runs and tests answer each window from here once it is up.
    void setShownHook(std::function<void(QWidget&)> hook) { shown_ = std::move(hook); }

private:
    void sayIfChartsCannotBeDrawn();

    core::MessageBoxes& messages_;
    std::function<PronunciationServices()> practice_;
    std::function<VoiceComparisonServices()> comparison_;
    std::function<void(QWidget&)> shown_;
};

}  // namespace speech
