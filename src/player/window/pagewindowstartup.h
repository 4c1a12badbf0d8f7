#pragma once

namespace core {
class PathManager;
class SettingsStores;
}  // namespace core
namespace contracts {
class StartPage;
}
namespace skins {
class PictureWidget;
}

namespace player {

class BookNavigator;
class PageAudio;
class PageLoader;
class PageWindowSkin;
struct PageContext;
struct PageWindowControls;

// `FormMain.loadglobalindex`: outside design mode the book's picture index (and its update
// index) into the page context, with `LabelPos` hidden; in design mode only
// `CmdDelExtraControls` is shown. The one loader of the index, also step 12 of the load.
void loadglobalindex(PageWindowControls& controls, PageContext& context, const PageLoader& loader);

// Everything the page window's load reaches.
struct PageWindowParts {
    skins::PictureWidget& window;
    PageWindowControls& controls;
    PageContext& context;
    BookNavigator& navigator;
    PageLoader& loader;
    core::SettingsStores& settings;
    const core::PathManager& paths;
    PageWindowSkin& skin;
    PageAudio& audio;
    contracts::StartPage& startPage;
};

// `FormMain.Form_Load`: turns the window's design into the page window of the chosen book and
// edition, in the load's 28 steps: the hidden support windows, the controls of the mode and the
// edition, the layout of the screen size, the picture index, the skin, the defaults of new
// objects, the first page, the window's size and place; then the window is shown. A second run
// while the window is prepared (the bookmark list's go-to) skips what belongs to the first
// preparation: the product-line skin, the first page and the sizing.
class PageWindowStartup {
public:
    explicit PageWindowStartup(PageWindowParts parts) : p_(parts) {}

    void formLoad();

private:
    void loadSupportWindows();       // step 1
    void showAuthoringControls();    // steps 2, 3, 5
    void keyboardOrder();            // step 4
    void adjustControls();           // steps 6, 7, 9, 10
    void largeLayout();              // step 8
    void loadIndexOrDesignFolder();  // steps 11 to 13
    void applySkin();                // step 14
    void hoverHelpSwitch(bool productLine);
    void setDefaults();   // steps 15, 16
    void setButtonGap();  // step 21
    void hideByMode();    // steps 20, 23, 24, 26
    void placeWindow();   // steps 19, 27

    PageWindowParts p_;
};

}  // namespace player
