#pragma once
#include <QString>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace contracts {

// What a role play on the page hands to the role-play start window.
struct RolePlayRequest {
    int rolePlayType = 0;  // `RolePlayType`: 0 page role play, 1 role-play test
    QString definition;    // the role-play object's Text: sound, ":", the names each with ","
    int selectedRole = 0;  // `SelectedRole`
    coursedata::PageObjectList roleObjects;  // `RoleObjects`: the page's lines of that sound (tests)
};

// The role-play start window `FormRolePlayStart`. A walk on the page runs inside the start
// window's call: it closes the window first and shows it again (modally) after the last line.
class RolePlayStarter {
public:
    virtual ~RolePlayStarter() = default;
    // `FormRolePlayStart`, modal.
    virtual void startRolePlay(const RolePlayRequest& request) = 0;
    virtual void closeStartWindow() = 0;
    virtual void showStartWindowAgain() = 0;
};

}  // namespace contracts
