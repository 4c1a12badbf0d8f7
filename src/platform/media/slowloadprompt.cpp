#include "platform/media/slowloadprompt.h"

#include <utility>

namespace platform {

namespace {

// Loads wait on the main thread only, so the maker is set and read there alone.
SlowLoadPromptMaker& installedMaker() {
    static SlowLoadPromptMaker maker;
    return maker;
}

}  // namespace

void setSlowLoadPrompt(SlowLoadPromptMaker maker) {
    installedMaker() = std::move(maker);
}

std::unique_ptr<SlowLoadPrompt> showSlowLoadPrompt(const QString& nativePath) {
    const SlowLoadPromptMaker& maker = installedMaker();
    return maker ? maker(nativePath) : nullptr;
}

}  // namespace platform
