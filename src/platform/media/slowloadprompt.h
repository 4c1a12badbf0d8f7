#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// What the learner sees while a sound the program waits for is slow to open (a disc spinning
// up, a slow or hung network folder): a window that says the sound is being opened and lets the
// learner cancel the load (MediaEngine::waitForLoad). Its window is drawn with widgets, which
// live above this layer, so the program installs its maker at start-up; without one (tests,
// tools without windows) a load waits however long its source takes, as before.
class SlowLoadPrompt {
public:
    virtual ~SlowLoadPrompt() = default;  // takes the window down
    // True once the learner has cancelled (Cancel, Esc, closing the window).
    virtual bool cancelled() const = 0;
};

// Shows the prompt for the file at `nativePath`, application-modal and active: while it is up
// the wait lets the learner's input through, and only the prompt may take it.
using SlowLoadPromptMaker = std::function<std::unique_ptr<SlowLoadPrompt>(const QString& nativePath)>;

// The program's maker; an empty one takes it away.
void setSlowLoadPrompt(SlowLoadPromptMaker maker);
// The prompt for that file, shown; null when no maker is installed.
std::unique_ptr<SlowLoadPrompt> showSlowLoadPrompt(const QString& nativePath);

}  // namespace platform
