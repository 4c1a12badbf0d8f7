/*
 * Plays picture transitions by stepping a TransitionFrames and handing its frames to a callback.
 * One path blocks the caller through its waits; the other returns at each pause and resumes from a
 * single-shot timer. Both first complete a timed run still in progress, whose frames exist only
 * until it ends.
 */
#include "skins/transitions/transitiondriver.h"

#include "core/timing/waits.h"

namespace skins {

TransitionDriver::TransitionDriver(ShowFrame showFrame, QObject* parent)
    : QObject(parent), showFrame_(std::move(showFrame)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TransitionDriver::runUntilPause);
}

TransitionDriver::~TransitionDriver() = default;

void TransitionDriver::setRandomSource(RandomSource random) {
    random_ = std::move(random);
}

void TransitionDriver::playTransition(const QImage& from, const QImage& to, int effect, int delayMs) {
    finishNow();
    TransitionFrames frames(from, to, effect, random_);
    while (frames.next()) {
        if (showFrame_)
            showFrame_(frames.frame());
        if (frames.pausesAfterStep() && delayMs > 0)
            core::waitMilliseconds(float(delayMs));
    }
}

void TransitionDriver::start(const QImage& from, const QImage& to, int effect, int delayMs) {
    finishNow();
    frames_ = std::make_unique<TransitionFrames>(from, to, effect, random_);
    delayMs_ = delayMs;
    runUntilPause();
}

void TransitionDriver::finishNow() {
    if (!frames_)
        return;
    timer_.stop();
    // The remaining steps run unshown; only the last frame reaches the callback.
    while (frames_->next()) {
    }
    if (showFrame_)
        showFrame_(frames_->frame());
    finish();
}

// Without a positive delay the loop never yields, so finished is emitted before start returns.
void TransitionDriver::runUntilPause() {
    if (!frames_)
        return;
    while (frames_->next()) {
        if (showFrame_)
            showFrame_(frames_->frame());
        if (frames_->pausesAfterStep() && delayMs_ > 0) {
            timer_.start(delayMs_);
            return;
        }
    }
    finish();
}

void TransitionDriver::finish() {
    // Cleared before the signal, so a slot may call start without its new frames being dropped
    // here.
    frames_.reset();
    emit finished();
}

}  // namespace skins
