/*
 * Opens the film and role-play dialogs on the hand-over record and assigns a dialog's record back
 * only once it was accepted.
 */
#include "app/moviedialogs.h"

#include "movies/linkdialog/formmovie.h"
#include "movies/roleplay/formroleplay1.h"

namespace app {

void MovieObjectDialogs::formMovie(coursedata::PageObject& currentObject,
                                   const contracts::DialogRunner& run) {
    movies::FormMovie dialog(currentObject, QStringLiteral("OLD"), messages_);
    // The runner's return value decides here, so it must pass on the dialog's own result code.
    if (run(dialog) == QDialog::Accepted)
        currentObject = dialog.currentObject();
}

void MovieObjectDialogs::formRolePlay1(coursedata::PageObject& currentObject,
                                       const contracts::DialogRunner& run) {
    movies::FormRolePlay1 dialog(currentObject, messages_, &dialogs_);
    if (run(dialog) == QDialog::Accepted)
        currentObject = dialog.currentObject();
}

}  // namespace app
