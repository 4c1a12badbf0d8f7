#pragma once
#include <QString>
#include <memory>

namespace platform {
class SlowLoadPrompt;
}

namespace desktop {

// The program's prompt while a sound is slow to come (platform/media/slowloadprompt.h): a modal
// progress dialog that says what the program waits for (`text`, shown as it is written) and has
// a Cancel button (Esc and the close button cancel too). It stands above the window the learner
// works in; app installs it at start-up.
std::unique_ptr<platform::SlowLoadPrompt> showSlowLoadDialog(const QString& text);

// The prompt's object name, by which scripted runs and tests find it.
inline constexpr const char* SlowLoadDialogName = "SlowLoadDialog";

}  // namespace desktop
