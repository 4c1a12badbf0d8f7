#pragma once
#include <functional>

#include "contracts/learnerwindow.h"
#include "learners/window/learnerwindowservices.h"

namespace learners {

// The learner windows the program opens through the contract. The learner window is built
// here; the settings dialog, the progress reports and the contact details are still served by
// the program's stand-in, which says they are not available yet.
class LearnerWindows : public contracts::LearnerWindow {
public:
    LearnerWindows(LearnerWindowServices services, contracts::LearnerWindow& notBuiltYet);

    // `FormUser`, modally: loaded, activated, shown until it closes.
    void showFormUser() override;
    void showFormSettings() override { notBuiltYet_.showFormSettings(); }
    void showProgressReport(bool productLine) override { notBuiltYet_.showProgressReport(productLine); }
    void showSendInfo() override { notBuiltYet_.showSendInfo(); }

    // Gets each learner window as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }

private:
    LearnerWindowServices services_;
    contracts::LearnerWindow& notBuiltYet_;
};

}  // namespace learners
