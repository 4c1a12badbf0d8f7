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

private:
    MessageBoxes& messages_;
    PathManager& paths_;
    platform::ProgramFonts& fonts_;
    Terminate terminate_;
    bool ended_ = false;
};

}  // namespace core
