#pragma once
#include <functional>

#include "contracts/sentencewindow.h"
#include "speech/sentence/sentencewindowcontroller.h"

namespace speech {

// Opens the sentence window `SpokenSentenceWindow` for the page window and the movie players: one window
// per line, dressed from the edition's resource library, shown modally.
class SentenceWindows : public contracts::SentenceWindow {
public:
    // `services` is asked once per window, so that each window holds its own recogniser.
    explicit SentenceWindows(std::function<SentenceWindowServices()> services)
        : services_(std::move(services)) {}

    bool showSentenceWindow(const contracts::SentenceRequest& request) override;

private:
    std::function<SentenceWindowServices()> services_;
};

}  // namespace speech
