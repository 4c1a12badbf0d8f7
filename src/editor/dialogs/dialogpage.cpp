/*
 * Passes each request straight to `site_` and keeps no copy, so a dialog reads the chosen file,
 * scroll values and page folder as the site reports them at that moment.
 */
#include "editor/dialogs/dialogpage.h"

#include "contracts/pageeditor.h"

namespace editor {

QString SiteDialogPage::text1() const {
    return site_.lastChosenFile();
}

void SiteDialogPage::setText1(const QString& text) {
    site_.setLastChosenFile(text);
}

int SiteDialogPage::hScrollValue() const {
    return site_.hScroll().value;
}

int SiteDialogPage::vScrollValue() const {
    return site_.vScroll().value;
}

QString SiteDialogPage::dir1Folder() const {
    return site_.pageFolder();
}

void SiteDialogPage::closePageAudio() {
    site_.closePageAudio();
}

}  // namespace editor
