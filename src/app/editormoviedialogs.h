#pragma once
#include "editor/dialogs/neighbourdialogs.h"

namespace core {
class MessageBoxes;
}

namespace app {

// The movie subsystem's object dialogs as the page editor opens them: a film object in
// `movies::FormMovie`; the role-play dialog is not built yet and says so.
class EditorMovieDialogs : public editor::MovieDialogs {
public:
    explicit EditorMovieDialogs(core::MessageBoxes& messages) : messages_(messages), interim_(messages) {}

    // The dialog works on a copy opened with the mark "OLD"; the record takes the copy back
    // only when the dialog was accepted (OK or Delete).
    void formMovie(coursedata::PageObject& currentObject, const editor::DialogRunner& run) override;
    void formRolePlay1(coursedata::PageObject& currentObject, const editor::DialogRunner& run) override;

private:
    core::MessageBoxes& messages_;
    editor::InterimMovieDialogs interim_;
};

}  // namespace app
