#pragma once
#include <QSize>

namespace core {

// Results of a display-mode change, with the Windows values.
namespace dispchange {
constexpr int Successful = 0;
constexpr int BadMode = -2;
}  // namespace dispchange

// The platform's display. Tests pass their own.
class DisplaySettings {
public:
    virtual ~DisplaySettings() = default;
    virtual QSize currentSize() const = 0;
    // Tests (testOnly) or applies a screen size; a dispchange result.
    virtual int changeDisplaySettings(const QSize& size, bool testOnly) = 0;
};

// The screen of this desktop. A program does not switch the screen mode of a Linux desktop:
// the only mode offered is the current one, and any other size is refused as unsupported.
class ScreenDisplaySettings : public DisplaySettings {
public:
    QSize currentSize() const override;
    int changeDisplaySettings(const QSize& size, bool testOnly) override;
};

// Remembers the screen size and switches the display back to it.
class DisplayModes {
public:
    explicit DisplayModes(DisplaySettings& display);

    // Remembers the current size; true when the screen is at most 800 pixels wide or at
    // most 600 pixels high.
    bool rememberScreenSize();
    // Back to the remembered size when it differs from the current one and the platform
    // accepts it; nothing when no size was remembered.
    void restoreDisplayMode();

private:
    DisplaySettings& display_;
    QSize remembered_{0, 0};
};

}  // namespace core
