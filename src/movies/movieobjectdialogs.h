#pragma once
#include "contracts/pageobjectdialogs.h"

namespace core {
class CommonDialogs;
class MessageBoxes;
}  // namespace core

namespace movies {

// The movie subsystem's object dialogs as the page editor opens them: the film's `FormMovie`
// and the role play's `RolePlayObjectDialog`, each over a copy of the hand-over record, which takes
// the dialog's object back when it closed accepted.
class MovieObjectDialogs : public contracts::MovieDialogs {
public:
    MovieObjectDialogs(core::MessageBoxes& messages, core::CommonDialogs& dialogs)
        : messages_(messages), dialogs_(dialogs) {}

    void formMovie(coursedata::PageObject& currentObject, const contracts::DialogRunner& run) override;
    void formRolePlay1(coursedata::PageObject& currentObject, const contracts::DialogRunner& run) override;

private:
    core::MessageBoxes& messages_;
    core::CommonDialogs& dialogs_;
};

}  // namespace movies
