#pragma once
#include "editor/dialogs/neighbourdialogs.h"

namespace core {
class MessageBoxes;
}

namespace app {

// The movie subsystem's object dialogs as the page editor opens them: the film object's
// `FormMovie` on the hand-over record; the role-play object's dialog is not built yet and says
// so.
class MovieObjectDialogs : public editor::MovieDialogs {
public:
    explicit MovieObjectDialogs(core::MessageBoxes& messages) : messages_(messages) {}
    // "OLD": the dialog shows the object's fields; an accepted dialog (Ok or Delete) hands its
    // record back.
    void formMovie(coursedata::PageObject& currentObject, const editor::DialogRunner& run) override;
    void formRolePlay1(coursedata::PageObject& currentObject, const editor::DialogRunner& run) override;

private:
    core::MessageBoxes& messages_;
};

}  // namespace app
