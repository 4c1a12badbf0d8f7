#pragma once
#include <functional>

namespace platform {
class ProgramFonts;
}

namespace core {

class MessageBoxes;
class PathManager;

// Ends the program: frees the edition resource library, removes the program fonts
// "Velmor.fon" and "Deh_f1.fon" and ends at once, without closing events for any window.
// The last step is the host's terminate function; in the program it never returns, so
// code after exitProgram() runs only in tests, which pass one that records the end.
class ProgramExit {
public:
    using Terminate = std::function<void()>;

    ProgramExit(MessageBoxes& messages, PathManager& paths, platform::ProgramFonts& fonts,
                Terminate terminate);

    void exitProgram();
    bool hasEnded() const { return ended_; }

    // Runs steps that may end the program, such as a start routine that the developer's
    // program list calls: an end in them frees what the program holds, as every end does, and
    // returns to the caller instead of ending the process, so that the list stays open. False
    // when the steps ended.
    bool runReturningOnEnd(const std::function<void()>& steps);

private:
    MessageBoxes& messages_;
    PathManager& paths_;
    platform::ProgramFonts& fonts_;
    Terminate terminate_;
    bool ended_ = false;
    bool returnOnEnd_ = false;
};

}  // namespace core
