/*
 * Closes a page-object dialog by OK, without OK or by deletion. The last two both end as Rejected,
 * so a caller tells them apart by the record's lock and recognises OK by closedWithOk().
 */
#include "editor/dialogs/objectdialog.h"

#include "editor/dialogs/dialogpaint.h"

namespace editor {

ObjectDialog::ObjectDialog(coursedata::PageObject& currentObject, const DialogSettings& settings,
                           QWidget* parent)
    : QDialog(parent), currentObject_(currentObject), settings_(settings) {
    setModal(true);
}

QImage ObjectDialog::libraryPicture(const QString& name) const {
    return editor::libraryPicture(settings_.resources.get(), name);
}

void ObjectDialog::closeWithOk() {
    closedWithOk_ = true;
    done(Accepted);
}

void ObjectDialog::closeWithoutOk() {
    done(Rejected);
}

void ObjectDialog::deleteObject() {
    currentObject_.lock = true;
    done(Rejected);
}

}  // namespace editor
