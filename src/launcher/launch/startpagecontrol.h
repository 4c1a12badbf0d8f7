#pragma once

namespace launcher {

// What the launch actions do to the start page itself.
class StartPageControl {
public:
    virtual ~StartPageControl() = default;
    virtual void stopLogoAnimation() = 0;  // TimerVelmora off: a book opens
    virtual void minimize() = 0;
    // Unloads the start page: hidden, its timers stopped, its run-time elements gone.
    virtual void unloadForm() = 0;
};

}  // namespace launcher
