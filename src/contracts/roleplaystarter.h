#pragma once
#include <QString>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace contracts {

// What a role play on the page hands to the role-play start window.
struct RolePlayRequest {
    int rolePlayType = 0;  // 0 page role play, 1 role-play test, 2 movie role play
    QString definition;    // the role-play object's Text: sound, ":", the names each with ","
    int selectedRole = 0;  // the speaker the window starts with
    coursedata::PageObjectList roleObjects;  // the page's lines of that sound (tests)
    QString moviePath;                       // the film of a movie role play (its character pictures)
};

// What the start window hands back to a movie role play (kind 2): the learner's choice.
struct RolePlayChoice {
    bool chosen = false;    // Start was pressed with an entry chosen
    int selectedRole = -1;  // the entry's list position + 1
    int rolePlayMode = 0;   // 1 Play, 2 Record
    QString entry;          // the chosen name, or "All"
};

// The role-play start window `FormRolePlayStart`. A walk on the page runs inside the start
// window's call: it closes the window first and shows it again (modally) after the last line.
class RolePlayStarter {
public:
    virtual ~RolePlayStarter() = default;
    // `FormRolePlayStart`, modal. A movie role play gets the choice back; the other kinds go on
    // from the window (the page walk, the test window) and get nothing.
    virtual RolePlayChoice startRolePlay(const RolePlayRequest& request) = 0;
    virtual void closeStartWindow() = 0;
    virtual void showStartWindowAgain() = 0;
};

}  // namespace contracts
