/*
 * Stands in for the dialogs of new page objects: it logs and shows which dialog is not available,
 * then returns false so the caller creates nothing. Types other than Memo and CheckBox get the
 * text wording.
 */
#include "editor/newobjectdialogs.h"

#include "core/messages/messageboxes.h"
#include "editor/logging.h"

namespace editor {

bool InterimNewObjectDialogs::showNewObjectDialog(coursedata::PageObject& currentObject) {
    using T = coursedata::PageObjectType;
    QString dialog = QStringLiteral("The text dialog");
    if (currentObject.isType(T::Memo))
        dialog = QStringLiteral("The memo dialog");
    else if (currentObject.isType(T::CheckBox))
        dialog = QStringLiteral("The check-box dialog");
    qCInfo(lcEditor) << dialog << "is not available yet";
    messages_.showMessageForm({dialog + QStringLiteral(" is not available yet."), 1, false, 0, QString()});
    return false;
}

}  // namespace editor
