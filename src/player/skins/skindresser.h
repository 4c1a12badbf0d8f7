#pragma once
#include <QImage>
#include <QPoint>

#include "player/skins/skintables.h"

namespace platform {
class ResourceLibrary;
}
namespace skins {
class Button;
class PictureScrollBar;
}  // namespace skins

namespace player {

struct PageWindowControls;

namespace skin {

// Applies the rows of the skin tables to the page window's controls: the button of a row
// (loading the element when the step creates it), its pictures by name from the row's
// library, its tool tip and its place in the current layout. A missing picture name leaves
// that picture empty; a missing control is skipped.
class SkinDresser {
public:
    SkinDresser(PageWindowControls& controls, const platform::ResourceLibrary* edition, int largeScreen);

    // "Help.dll" while the style reads the hover-help switch's pictures; nullptr after.
    void setHelpLibrary(const platform::ResourceLibrary* help) { help_ = help; }

    // `LargeScreen`: 1 the large layout; 0 the small one; any other value moves no control
    // that has a place for each layout.
    int largeScreen() const { return largeScreen_; }
    bool large() const { return largeScreen_ == 1; }

    // The element of a row's control array; `load` creates it as a copy of element 0.
    skins::Button* button(Control control, int index, bool load = false) const;

    QImage picture(Source source, const char* name) const;
    // The row's pictures (Picture first, which sizes the button), then its tool tip.
    void dress(skins::Button* button, const ButtonRow& row) const;
    void dressPictures(skins::Button* button, const ButtonRow& row) const;
    void setToolTip(skins::Button* button, const ButtonRow& row) const;
    // The row's place: a fixed place in this layout or the edition's layout point. Rows placed
    // right of another control are placed by the step (placeRightOf).
    void place(skins::Button* button, const ButtonRow& row) const;
    // Every step of a row at once: load, dress, place. The button, or nullptr.
    skins::Button* apply(const ButtonRow& row, bool load = false) const;

    // Left = the other's Left + its Width, at `top`.
    static void placeRightOf(skins::Button* button, const skins::Button* other, int top);

    // A scroll bar's pictures (names not given are not set) and `NavigationButtonFlag` True.
    void dressScrollBar(skins::PictureScrollBar* bar, const ScrollBarPictures& pictures) const;

private:
    PageWindowControls& controls_;
    const platform::ResourceLibrary* edition_;
    const platform::ResourceLibrary* help_ = nullptr;
    int largeScreen_;
};

}  // namespace skin
}  // namespace player
