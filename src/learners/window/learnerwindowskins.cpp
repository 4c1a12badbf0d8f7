/*
 * Builds the picture tables of the learner windows: a background name and a list of buttons, each
 * with its place, its picture names and an optional tool tip. The combo and add skins choose
 * between the same two kinds of exit button, while the list skin has one of its own. Each call
 * returns a fresh table, so a caller may change its copy.
 */
#include "learners/window/learnerwindowskins.h"

namespace learners {

namespace {

const ButtonSkin kHeaderExit{
    {327, 0}, "MainForm_Header_exit_up", "MainForm_Header_exit_Down", "MainForm_Header_exit_Move", nullptr};

// The register's exit button: no picture under the pointer on FormUser, the pressed one on
// FormUserAdd.
ButtonSkin registerExit(bool downOnHover) {
    return {{327, 0},
            "register_exit_Up",
            "register_exit_Down",
            downOnHover ? "register_exit_Down" : nullptr,
            nullptr};
}

}  // namespace

LearnerWindowSkin formUserComboSkin(bool registerExitButton) {
    // Both exits sit at (327, 0), so the flag changes only the pictures. The copy is needed for
    // the tool tip set next: kHeaderExit is shared with formUserAddSkin, which returns it without
    // one.
    ButtonSkin exit = registerExitButton ? registerExit(false) : kHeaderExit;
    exit.toolTip = "Exit";
    return {"MainForm_RegUser_Background",
            {{{149, 116},
              "mainForm_reguser_start_Up",
              "mainForm_reguser_start_Down",
              "mainForm_reguser_start_Move",
              "Select Current User"},
             {{279, 195},
              "mainForm_reguser_NewAccount_Up",
              "mainForm_reguser_NewAccount_Down",
              "mainForm_reguser_NewAccount_Move",
              "Create New Account"},
             exit}};
}

// Exit is the third button here, before the add-user one, whereas it comes last in the other two
// skins; an index into one list does not carry over to another.
LearnerWindowSkin formUserListSkin() {
    return {"MainForm_Tools_Text_Background1",
            {{{63, 165},
              "MainForm_Tools_Text_Ok_Up",
              "MainForm_Tools_Text_Ok_Down",
              "MainForm_Tools_Text_OK_Move",
              nullptr},
             {{200, 165},
              "MainForm_Tools_Text_Delete_Up",
              "MainForm_Tools_Text_Delete_Down",
              "MainForm_Tools_Text_Delete_Move",
              nullptr},
             {{282, 0},
              "MainForm_Tools_Text_Exit_Up",
              "MainForm_Tools_Text_Exit_Down",
              "MainForm_Tools_Text_Exit_Move",
              nullptr},
             {{17, 28},
              "Mainform_Tools_Text_Adduser_UP",
              "Mainform_Tools_Text_Adduser_Down",
              "Mainform_Tools_Text_Adduser_Move",
              nullptr}}};
}

LearnerWindowSkin formUserAddSkin(bool registerExitButton) {
    // Passing true to registerExit reuses the pressed picture under the pointer; the combo skin
    // passes false and gets a null name there.
    return {"MainForm_CreateUser_Background",
            {{{149, 195},
              "MainForm_RegUser_ok_Up",
              "MainForm_RegUser_ok_Down",
              "MainForm_RegUser_ok_Move",
              nullptr},
             {{279, 195},
              "MainForm_RegUser_cancel_Up",
              "MainForm_RegUser_cancel_Down",
              "MainForm_RegUser_cancel_Move",
              nullptr},
             registerExitButton ? registerExit(true) : kHeaderExit}};
}

}  // namespace learners
