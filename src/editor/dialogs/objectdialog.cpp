#include "editor/dialogs/objectdialog.h"

namespace editor {

ObjectDialog::ObjectDialog(coursedata::PageObject& currentObject, QWidget* parent)
    : QDialog(parent), currentObject_(currentObject) {
    setModal(true);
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
