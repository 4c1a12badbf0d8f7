#include "editor/dialogs/dialogpage.h"

#include <QLineEdit>

#include "player/actions/pageeditorlink.h"
#include "player/window/pagewindowcontrols.h"

namespace editor {

QString SiteDialogPage::text1() const {
    const QLineEdit* box = site_.controls().text1;
    return box != nullptr ? box->text() : QString();
}

void SiteDialogPage::setText1(const QString& text) {
    if (QLineEdit* box = site_.controls().text1)
        box->setText(text);
}

int SiteDialogPage::hScrollValue() const {
    return site_.hScroll().value;
}

int SiteDialogPage::vScrollValue() const {
    return site_.vScroll().value;
}

QString SiteDialogPage::dir1Folder() const {
    const QLineEdit* box = site_.controls().dir1;
    return box != nullptr ? box->text() : QString();
}

void SiteDialogPage::closePageAudio() {
    site_.closePageAudio();
}

}  // namespace editor
