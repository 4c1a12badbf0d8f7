#include "app/moviedialogs.h"

#include "editor/dialogs/objectdialogs.h"
#include "movies/linkdialog/formmovie.h"

namespace app {

void MovieObjectDialogs::formMovie(coursedata::PageObject& currentObject, const editor::DialogRunner& run) {
    movies::FormMovie dialog(currentObject, QStringLiteral("OLD"), messages_);
    if (run(dialog) == QDialog::Accepted)
        currentObject = dialog.currentObject();
}

void MovieObjectDialogs::formRolePlay1(coursedata::PageObject&, const editor::DialogRunner&) {
    editor::sayNotAvailable(messages_, QStringLiteral("The role-play dialog"));
}

}  // namespace app
