/*
 * Sizes and shows a small page picture while the pointer rests on a page button, and hides it
 * again. The previewed page in the shared context ties the calls together: a hover over the button
 * it names does nothing, hiding sets it to -1 so that any button can preview again, and showing a
 * page sets it to that page's button.
 */
#include "player/display/pagepreview.h"

#include <QLabel>
#include <QPixmap>

#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "player/display/pageloader.h"
#include "player/display/pagesurface.h"
#include "player/navigation/unitnavigation.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/windows/picturewidget.h"

namespace player {

PagePreview::PagePreview(PageWindowControls& controls, PageContext& context, PageLoader& loader,
                         core::SettingsStores& settings)
    : controls_(controls), context_(context), loader_(loader), settings_(settings) {
}

int PagePreview::previewPercent(const QString& setting) {
    switch (leadingNumber(setting)) {
        case 0:
        case 100: return 100;
        case 75: return 75;
        case 50: return 50;
        case 25: return 25;
        default: return 0;
    }
}

void PagePreview::cmdPageNumberHover(int index, const QString& pageCode) {
    if (settings_.getProgramFlag(QStringLiteral("OptionPagePreview")) || index == context_.previewedPage)
        return;
    QImage picture;
    if (core::appState().modes.designMode)
        picture = loader_.loadDesignPicture(pageCode);
    else
        picture = loader_.loadPagePicture(pageCode).value_or(QImage());
    controls_.image1->setPixmap(QPixmap::fromImage(picture));
    controls_.image1->move(0, 0);

    const int percent = previewPercent(settings_.getProgramSetting(QStringLiteral("PagePrevPrecent")));
    const int surfaceWidth = controls_.pictureMain->width();
    // With a surface 800 wide and 50 percent the width is 800 / 2 * 50 / 100 = 200, and a picture
    // 1200 high gets 1200 * 200 / 800 = 300. The height is scaled by the surface's width, not the
    // picture's; a surface of width 0 gives height 0 and avoids a division by zero.
    const int width = surfaceWidth / 2 * percent / 100;
    const int height = surfaceWidth > 0 ? picture.height() * width / surfaceWidth : 0;
    controls_.pictureFarsi->resize(width, height);
    controls_.image1->resize(width, height);
    controls_.pictureFarsi->show();
    controls_.pictureFarsi->raise();
    context_.previewedPage = index;
}

void PagePreview::setPictureFarsi() {
    controls_.pictureFarsi->hide();
    context_.previewedPage = -1;
    controls_.image1->clear();
}

void PagePreview::hideForPage(int shownButton) {
    // Must come first, since it resets the previewed page to -1 and would wipe out the button
    // stored next.
    setPictureFarsi();
    context_.previewedPage = shownButton;
}

}  // namespace player
