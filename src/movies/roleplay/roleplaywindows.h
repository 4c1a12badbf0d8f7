#pragma once
#include <functional>

#include "contracts/roleplaystarter.h"
#include "movies/roleplay/formroleplaystart.h"
#include "movies/roleplay/roleplaydefinition.h"
#include "movies/roleplay/roleplayservices.h"

namespace movies {

// The role-play windows the program opens through the contract: the start window for every
// role play, the test window after it for a role-play test. One role play's values
// (RolePlaySession) go from window to window. A page walk started in the start window closes
// it first and shows a new one over the same role play after the last line.
class RolePlayWindows : public contracts::RolePlayStarter {
public:
    explicit RolePlayWindows(RolePlayWindowServices services);
    ~RolePlayWindows() override;

    contracts::RolePlayChoice startRolePlay(const contracts::RolePlayRequest& request) override;
    void closeStartWindow() override;
    void showStartWindowAgain() override;

    // Gets each window as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }
    // The role play of the windows open now or last.
    const RolePlaySession& session() const { return session_; }

private:
    // Shows a start window modally; answers what it left to do.
    FormRolePlayStart::Outcome runStartWindow();
    void runTestWindow();

    RolePlayWindowServices services_;
    RolePlaySession session_;
    FormRolePlayStart* current_ = nullptr;
};

}  // namespace movies
