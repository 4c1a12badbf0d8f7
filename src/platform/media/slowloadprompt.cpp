#include "platform/media/slowloadprompt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace platform {

namespace {

// Waits run on the main thread only, so the maker is set and read there alone.
SlowLoadPromptMaker& installedMaker() {
    static SlowLoadPromptMaker maker;
    return maker;
}

// How often a wait asks whether it is done when no event wakes it: what it waits for may change
// on another thread (the sound server's), which sends no event.
constexpr int WaitPollMs = 10;

}  // namespace

void setSlowLoadPrompt(SlowLoadPromptMaker maker) {
    installedMaker() = std::move(maker);
}

std::unique_ptr<SlowLoadPrompt> showSlowLoadPrompt(const QString& text) {
    const SlowLoadPromptMaker& maker = installedMaker();
    return maker ? maker(text) : nullptr;
}

void WaitPrompt::begin(const QString& text) {
    prompt_.reset();
    text_ = text;
    since_.start();
}

bool WaitPrompt::givenUp() {
    if (!prompt_ && since_.hasExpired(SlowLoadPromptAfterMs))
        prompt_ = showSlowLoadPrompt(text_);
    return prompt_ && prompt_->cancelled();
}

bool waitShowingSlowLoadPrompt(const std::function<bool()>& done, const QString& promptText) {
    std::unique_ptr<SlowLoadPrompt> prompt;
    QTimer promptDue;
    promptDue.setSingleShot(true);
    QObject::connect(&promptDue, &QTimer::timeout, [&] { prompt = showSlowLoadPrompt(promptText); });
    promptDue.start(SlowLoadPromptAfterMs);
    QTimer poll;  // wakes the wait
    poll.start(WaitPollMs);
    while (!done()) {
        if (prompt && prompt->cancelled())
            return false;
        const QEventLoop::ProcessEventsFlags input =
            prompt ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        QCoreApplication::processEvents(input | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace platform
