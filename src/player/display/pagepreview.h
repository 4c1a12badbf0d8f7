#pragma once
#include <QString>

namespace core {
class SettingsStores;
}

namespace player {

class PageLoader;
struct PageContext;
struct PageWindowControls;

// The page preview: resting the pointer on a page button shows a small picture of that page in
// `PictureFarsi` (unless the setting "OptionPagePreview" turns it off).
class PagePreview {
public:
    PagePreview(PageWindowControls& controls, PageContext& context, PageLoader& loader,
                core::SettingsStores& settings);

    // The page buttons' hover event: `pageCode` is the code of page button `index`.
    void cmdPageNumberHover(int index, const QString& pageCode);

    // `FormMain.SetPictureFarsi`: hides the preview (and the hover-help picture in its frame).
    void setPictureFarsi();

    // A page is shown: the preview would stand over it, so it hides. The pointer may still rest
    // on the button of the page shown (`shownButton`), whose preview is not wanted again until
    // the pointer has left it.
    void hideForPage(int shownButton);

    // The preview's share of half the page surface's width, from "PagePrevPrecent": 100 or 0
    // (missing) give 100, 75, 50 and 25 themselves, any other value 0.
    static int previewPercent(const QString& setting);

private:
    PageWindowControls& controls_;
    PageContext& context_;
    PageLoader& loader_;
    core::SettingsStores& settings_;
};

}  // namespace player
