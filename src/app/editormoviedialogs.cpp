/*
 * Runs the film dialog through the caller's runner and passes role-play requests on to interim_.
 */
#include "app/editormoviedialogs.h"

#include "movies/linkdialog/formmovie.h"

namespace app {

void EditorMovieDialogs::formMovie(coursedata::PageObject& currentObject, const editor::DialogRunner& run) {
    movies::FormMovie dialog(currentObject, QStringLiteral("OLD"), messages_);
    run(dialog);
    // The outcome is read from the dialog, not from the runner; unless accepted, currentObject is
    // not assigned.
    if (dialog.result() == QDialog::Accepted)
        currentObject = dialog.currentObject();
}

void EditorMovieDialogs::formRolePlay1(coursedata::PageObject& currentObject,
                                       const editor::DialogRunner& run) {
    interim_.formRolePlay1(currentObject, run);
}

}  // namespace app
