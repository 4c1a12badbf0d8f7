#pragma once
#include <vector>

#include "learners/window/learnerdialog.h"

namespace learners {

// The learner windows' pictures in the edition resource library and their buttons' places.
struct LearnerWindowSkin {
    const char* background;
    std::vector<ButtonSkin> buttons;
};

// `FormUser` in the combo style, in the list style, and `FormUserAdd`, for the edition:
// edition 23 has an exit button of its own on the combo-style window and on FormUserAdd.
LearnerWindowSkin formUserComboSkin(qint32 editionId);
LearnerWindowSkin formUserListSkin();
LearnerWindowSkin formUserAddSkin(qint32 editionId);

}  // namespace learners
