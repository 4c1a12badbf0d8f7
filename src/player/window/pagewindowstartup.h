#pragma once

namespace core {
class PathManager;
class SettingsStores;
}  // namespace core
namespace contracts {
class StartPage;
}
namespace coursedata {
class Bookmarks;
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
// `CmdDelExtraControls` is shown. The one loader of the index; the window's load runs it too.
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
    const coursedata::Bookmarks* bookmarks;  // none: no bookmarks are kept
};

// `FormMain.Form_Load`: turns the window's design into the page window of the chosen book and
// edition, in this order: the hidden support windows, the controls of the mode and the edition,
// the layout of the screen size, the picture index, the skin, the defaults of new objects, the
// first page, the window's size and place; then the window is shown. A second run
// while the window is prepared (the bookmark list's go-to) skips what belongs to the first
// preparation: the product-line skin, the first page and the sizing.
class PageWindowStartup {
public:
    explicit PageWindowStartup(PageWindowParts parts) : p_(parts) {}

    void formLoad();

private:
    // The hidden support windows: the popup window and the page audio's windows.
    void loadSupportWindows();
    // The design-mode buttons, and the controls that some editions move, show or set in their
    // own font.
    void showAuthoringControls();
    // No control takes the focus by Tab; the edit box takes it by Tab and click.
    void keyboardOrder();
    // The program folder's trailing separator, the logo, the meaning labels' look, and the tab
    // and page-button fonts and places of the editions and products that differ.
    void adjustControls();
    // The window's size, `Label1`'s place and the page surface in the large layout.
    void largeLayout();
    // In design mode the book's folder and its files in the file list; then the picture index.
    void loadIndexOrDesignFolder();
    // The skin of the edition and pack, and the hover-help switch.
    void applySkin();
    void hoverHelpSwitch(bool productLine);
    // The first page button pressed, the defaults of new objects, a fresh history and the
    // object-file kinds a page reads.
    void setDefaults();
    // The gap between the tab buttons of the book, and the first tab at the left edge where the
    // book wants it.
    void setButtonGap();
    // What the mode hides: the authoring buttons outside design mode, the audio slider and
    // buttons, and the tabs and unit navigator of a book without units.
    void hideByMode();
    // The bookmark mark and the "Show Tags" button, where the learner's bookmarks are kept.
    void showBookmarkControls();
    // The window's size and place: fitted to its picture or to the screen.
    void placeWindow();

    PageWindowParts p_;
};

}  // namespace player
