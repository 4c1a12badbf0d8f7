#pragma once
#include <QList>
#include <QSize>

namespace core {

class MessageBoxes;

struct DisplayMode {
    QSize size;  // pixels
    int bitsPerPixel = 32;
    bool operator==(const DisplayMode&) const = default;
};

// Results of a display-mode change, with the Windows values.
namespace dispchange {
constexpr int Successful = 0;
constexpr int Restart = 1;
constexpr int Failed = -1;
constexpr int BadMode = -2;
constexpr int NotUpdated = -3;
constexpr int BadParam = -4;
}  // namespace dispchange

// The platform's display modes. Tests pass their own.
class DisplaySettings {
public:
    virtual ~DisplaySettings() = default;
    virtual QSize currentSize() const = 0;
    virtual QList<DisplayMode> modes() const = 0;
    // Tests (testOnly) or applies a screen size; a dispchange result.
    virtual int changeDisplaySettings(const QSize& size, bool testOnly) = 0;
};

// The screen of this desktop. A program does not switch the screen mode of a Linux desktop:
// the only mode offered is the current one, and any other size is refused as unsupported.
class ScreenDisplaySettings : public DisplaySettings {
public:
    QSize currentSize() const override;
    QList<DisplayMode> modes() const override;
    int changeDisplaySettings(const QSize& size, bool testOnly) override;
};

// Remembers the screen size and switches the display mode (to 800 by 600, and back).
class DisplayModes {
public:
    DisplayModes(DisplaySettings& display, MessageBoxes& messages);

    // Remembers the current size; true when the screen is at most 800 pixels wide or at
    // most 600 pixels high.
    bool rememberScreenSize();
    // Back to the remembered size when it differs from the current one and the platform
    // accepts it; nothing when no size was remembered.
    void restoreDisplayMode();
    // Remembers the current size and switches to 800 by 600; a dispchange result.
    int setDisplayMode800x600();
    // Applies the first mode of that size and depth and shows what went wrong.
    void setDisplayMode(int width, int height, int bitsPerPixel);

    QSize rememberedSize() const { return remembered_; }
    bool displayModeChanged() const { return changed_; }

private:
    DisplaySettings& display_;
    MessageBoxes& messages_;
    QSize remembered_{0, 0};
    bool changed_ = false;
};

}  // namespace core
