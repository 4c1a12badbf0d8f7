#pragma once
#include <vector>

#include "learners/window/learnerdialog.h"

namespace learners {

// The learner windows' pictures in the edition resource library and their buttons' places.
struct LearnerWindowSkin {
    const char* background;
    std::vector<ButtonSkin> buttons;
};

// `FormUser` in the combo style, in the list style, and `FormUserAdd`; with `registerExit` the
// combo-style window and FormUserAdd take the register's own exit button.
LearnerWindowSkin formUserComboSkin(bool registerExit);
LearnerWindowSkin formUserListSkin();
LearnerWindowSkin formUserAddSkin(bool registerExit);

}  // namespace learners
