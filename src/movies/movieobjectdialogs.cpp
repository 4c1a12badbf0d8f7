/*
 * Runs the object dialogs for the page editor. Each method builds its dialog on the stack, lets
 * the caller's runner execute it, and copies the result into the caller's record on `Accepted`;
 * any other result leaves the record untouched.
 */
#include "movies/movieobjectdialogs.h"

#include "movies/linkdialog/formmovie.h"
#include "movies/roleplay/roleplayobjectdialog.h"

namespace movies {

void MovieObjectDialogs::formMovie(coursedata::PageObject& currentObject,
                                   const contracts::DialogRunner& run) {
    FormMovie dialog(currentObject, QStringLiteral("OLD"), messages_);
    if (run(dialog) == QDialog::Accepted)
        currentObject = dialog.currentObject();
}

void MovieObjectDialogs::formRolePlay1(coursedata::PageObject& currentObject,
                                       const contracts::DialogRunner& run) {
    RolePlayObjectDialog dialog(currentObject, messages_, &dialogs_);
    if (run(dialog) == QDialog::Accepted)
        currentObject = dialog.currentObject();
}

}  // namespace movies
