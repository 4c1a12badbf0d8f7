#pragma once
#include <QString>

class QWidget;

namespace core {
class PathManager;
class SettingsStores;
struct EditionBehaviour;
}  // namespace core

namespace player {

class PageDisplay;
struct PageContext;
struct PageWindowControls;

// The buttons that show a help picture while the mouse rests on them.
enum class HelpButton {
    ShowHelp,       // `ButtonShowHelp` (any element)
    UnitNavigator,  // `ButtonUnitnavigator` (any element)
    Translate,      // `ButtonTranslate`
    Tools,          // `ButtonTools` (by element)
};

// The help picture of a button: its bitmap name in "Help.dll"; empty for a tool without one.
// The translate button's is the edition's.
QString helpPictureName(HelpButton button, int index, const core::EditionBehaviour& edition);

// The hover-help option of the page window: the switch `ButtonShowHelp` and the help pictures
// in `Picture2`, centred on the window, while the mouse rests on a tool, translate, unit
// navigator or help button.
class HoverHelp {
public:
    HoverHelp(QWidget& window, PageWindowControls& controls, PageContext& context,
              core::SettingsStores& settings, const core::PathManager& paths, PageDisplay& display);

    // `FormMain.ButtonShowHelp_Click`(index): turns the help on or off and writes "ShowHelp".
    void buttonShowHelpClick(int index);

    // MouseMove over a help button: shows its picture when the help is on and none is shown.
    // True when a picture is shown now.
    bool mouseMove(HelpButton button, int index);
    // MouseMoveOut of a help button: the picture goes.
    void mouseMoveOut();

    // The help is on for this button (the switch's state).
    bool helpOnFor(HelpButton button) const;

private:
    void setHelp(bool on);

    QWidget& window_;
    PageWindowControls& controls_;
    PageContext& context_;
    core::SettingsStores& settings_;
    const core::PathManager& paths_;
    PageDisplay& display_;
};

}  // namespace player
