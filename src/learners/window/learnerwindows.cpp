#include "learners/window/learnerwindows.h"

#include "learners/window/formuser.h"

namespace learners {

LearnerWindows::LearnerWindows(LearnerWindowServices services, contracts::LearnerWindow& notBuiltYet)
    : services_(std::move(services)), notBuiltYet_(notBuiltYet) {
}

void LearnerWindows::showFormUser() {
    FormUser window(services_);
    window.load();
    window.activate();
    window.showModal(services_.shown);
}

}  // namespace learners
