#pragma once
#include <QImage>
#include <QList>

#include "startpages/startpageskin.h"

namespace platform {
class ResourceLibrary;
}
namespace skins {
class Button;
}

namespace startpages {

// What a skin dresses: the start page, seen through the controls a skin touches.
class StartPageSurface {
public:
    virtual ~StartPageSurface() = default;
    // The background as the window's own picture (windowed mode) or as the picture of the
    // image control PictureBackground (full-screen mode).
    virtual void setWindowPicture(const QImage& picture) = 0;
    virtual void setBackgroundPicture(const QImage& picture) = 0;
    // The window takes the size of its own picture; without one it keeps its size.
    virtual void sizeWindowToPicture() = 0;
    // The window takes a fixed size (StartPageSkin::windowSize).
    virtual void resizeWindow(QSize size) = 0;
    // Element `index` of ButtonPush, created (hidden) when it does not exist yet.
    virtual skins::Button& loadElement(int index) = 0;
    // The existing elements in index order; each knows its index (Button::arrayIndex).
    virtual QList<skins::Button*> elements() const = 0;
    virtual skins::Button& settingsButton() = 0;
    // The logo-animation timer TimerVelmora off, its interval 0 (StartPageSkin::logoTimerOff).
    virtual void switchOffLogoTimer() {}
    // PictureVelmora placed, auto-sized and shown or hidden; Timer1 on or off with its interval.
    virtual void setWorkbook(const WorkbookStep& step) { (void)step; }
};

// The value of a pack variable in the program-wide edition set-up.
qint32 packValue(PackVariable variable);

struct SkinContext {
    const platform::ResourceLibrary* library = nullptr;  // none: every picture is empty
    bool optionBlackBack = false;                        // the program setting "OptionBlackBack"
};

// Dresses the start page with the skin: background, window size, the elements in order,
// the settings button, the visibility step, the pack rules and the workbook step (pack values
// are read from the program-wide edition set-up). A bitmap the library lacks leaves an empty
// picture and the next step runs. A skin whose `dressesOnlyWhen` does not hold changes nothing.
void dressStartPage(const StartPageSkin& skin, StartPageSurface& surface, const SkinContext& context);

// Dresses one picture button from its row: its pictures from the library (the at-rest one
// first), its place, tool tip and spoken word. The start page's skin and the windows it opens
// that are given in the same table format (the about and products windows) use it.
void dressElement(skins::Button& button, const SkinElement& element,
                  const platform::ResourceLibrary* library);

}  // namespace startpages
