#pragma once
#include <QWidget>
#include <functional>

#include "contracts/pronunciationwindow.h"
#include "speech/pronunciation/pronunciationpractice.h"
#include "speech/pronunciation/voicecomparison.h"

namespace speech {

// Opens the pronunciation practice window and the voice comparison window for the page
// window and the sentence window: one window per call, shown modally.
class PronunciationWindows : public contracts::PronunciationWindow {
public:
    // The services are asked once per window, so that each window holds its own recogniser
    // and devices.
    PronunciationWindows(std::function<PronunciationServices()> practice,
                         std::function<VoiceComparisonServices()> comparison)
        : practice_(std::move(practice)), comparison_(std::move(comparison)) {}

    void showSentencePronounce(const contracts::PronounceRequest& request) override;
    void showCompareVoice(const QString& soundFile) override;

    // Scripted runs and tests answer each window from here once it is up.
    void setShownHook(std::function<void(QWidget&)> hook) { shown_ = std::move(hook); }

private:
    std::function<PronunciationServices()> practice_;
    std::function<VoiceComparisonServices()> comparison_;
    std::function<void(QWidget&)> shown_;
};

}  // namespace speech
