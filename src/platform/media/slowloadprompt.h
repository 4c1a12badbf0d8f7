#pragma once
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// What the learner sees while a sound the program waits for is slow to come (a disc spinning
// up, a slow or hung network folder, a sound server that does not answer yet): a window that
// says what the program waits for and lets the learner cancel the wait (MediaEngine::waitForLoad,
// the sound output's wait). Its window is drawn with widgets, which live above this layer, so
// the program installs its maker at start-up; without one (tests, tools without windows) a wait
// goes on however long it takes, as before.
class SlowLoadPrompt {
public:
    virtual ~SlowLoadPrompt() = default;  // takes the window down
    // True once the learner has cancelled (Cancel, Esc, closing the window).
    virtual bool cancelled() const = 0;
};

// How long a wait goes on before the learner is shown the prompt.
inline constexpr int SlowLoadPromptAfterMs = 1500;

// Shows the prompt with `text` (what the program waits for, as the learner reads it),
// application-modal and active: while it is up the wait lets the learner's input through, and
// only the prompt may take it.
using SlowLoadPromptMaker = std::function<std::unique_ptr<SlowLoadPrompt>(const QString& text)>;

// The program's maker; an empty one takes it away.
void setSlowLoadPrompt(SlowLoadPromptMaker maker);
// The prompt with that text, shown; null when no maker is installed.
std::unique_ptr<SlowLoadPrompt> showSlowLoadPrompt(const QString& text);

// The prompt of a wait the windows go on through, which its owner's timer looks at (the wave
// device's wait for the sound output, the media engine's for the sound server): shown once the
// wait has lasted SlowLoadPromptAfterMs, gone with end() or with this.
class WaitPrompt {
public:
    // The wait begins now; the prompt will say `text`.
    void begin(const QString& text);
    // A look at the wait: shows the prompt once it is due. True once the learner cancelled in it.
    bool givenUp();
    // The prompt goes (before what follows the wait is said: a box opened while it stood would go
    // with it).
    void end() { prompt_.reset(); }
    bool hasLasted(qint64 ms) const { return since_.hasExpired(ms); }

private:
    QElapsedTimer since_;
    QString text_;
    std::unique_ptr<SlowLoadPrompt> prompt_;
};

// Runs the program's events until `done` holds, as the windows' thread waits for something slow
// without standing still: the learner's input is held back until, once the wait has lasted
// SlowLoadPromptAfterMs, the prompt shows `promptText` and takes the input alone. `done` is asked
// after every event and at least every few milliseconds. False when the learner cancelled in the
// prompt before `done` held.
bool waitShowingSlowLoadPrompt(const std::function<bool()>& done, const QString& promptText);

}  // namespace platform
