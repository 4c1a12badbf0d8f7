/*
 * Runs one role play from request to choice. The request is copied into the shared session, the
 * start window works on that session modally, and its outcome either opens the test window or
 * fills the returned choice from what the session then holds. After a test the choice goes back as
 * constructed.
 */
#include "movies/roleplay/roleplaywindows.h"

#include "movies/roleplay/roleplaytestwindow.h"

namespace movies {

RolePlayWindows::RolePlayWindows(RolePlayWindowServices services) : services_(std::move(services)) {
}

RolePlayWindows::~RolePlayWindows() = default;

contracts::RolePlayChoice RolePlayWindows::startRolePlay(const contracts::RolePlayRequest& request) {
    // A start window still open (a movie player's or the page's) goes first.
    closeStartWindow();
    // A fresh session first, so that values the request does not set, such as the mode, do not
    // carry over from the role play before.
    session_ = RolePlaySession{};
    session_.kind = request.rolePlayType;
    session_.definition = request.definition;
    session_.selectedRole = request.selectedRole;
    session_.roleObjects = request.roleObjects;
    session_.soundFile = rolePlaySound(request.definition);
    session_.moviePath = request.moviePath;
    const FormRolePlayStart::Outcome outcome = runStartWindow();
    contracts::RolePlayChoice choice;
    if (outcome == FormRolePlayStart::Outcome::TestChosen) {
        runTestWindow();
    } else if (outcome == FormRolePlayStart::Outcome::MovieChosen) {
        choice.chosen = true;
        choice.selectedRole = session_.selectedRole;
        choice.rolePlayMode = session_.mode;
        choice.entry = session_.definition;
    }
    return choice;
}

void RolePlayWindows::closeStartWindow() {
    if (current_ != nullptr && !current_->isUnloaded())
        current_->closeForWalk();
}

void RolePlayWindows::showStartWindowAgain() {
    runStartWindow();
}

FormRolePlayStart::Outcome RolePlayWindows::runStartWindow() {
    FormRolePlayStart window(services_, session_);
    // The window lives on this stack frame, so current_ may point to it only while showModal()
    // runs. Putting back the previous pointer, not null, lets a nested run return to the outer
    // window.
    FormRolePlayStart* previous = std::exchange(current_, &window);
    window.showModal([&window] { window.activate(); }, services_.shown);
    current_ = previous;
    return window.outcome();
}

void RolePlayWindows::runTestWindow() {
    RolePlayTestWindow window(services_, session_);
    if (!window.canRun())
        return;
    window.showModal([&window] { window.activate(); }, services_.shown);
}

}  // namespace movies
