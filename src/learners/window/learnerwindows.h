#pragma once
#include <QDomDocument>
#include <functional>
#include <memory>

#include "contracts/learnerwindow.h"
#include "learners/window/learnerwindowservices.h"

namespace core {
class PathManager;
}

namespace learners {

class ProgressReport;

// The report over the document, for the book of the program-wide state and the page window's
// request; its correct-answer files come through the path manager.
std::unique_ptr<ProgressReport> makeProgressReport(const core::PathManager& paths,
                                                   const contracts::ProgressReportRequest& request,
                                                   QDomDocument document);

// The learner windows the program opens through the contract: the learner window, the
// progress reports and the contact details. The settings dialog is still served by the
// program's stand-in, which says it is not available yet.
class LearnerWindows : public contracts::LearnerWindow {
public:
    LearnerWindows(LearnerWindowServices services, contracts::LearnerWindow& notBuiltYet);

    // `FormUser`, modally: loaded, activated, shown until it closes.
    void showFormUser() override;
    void showFormSettings() override { notBuiltYet_.showFormSettings(); }
    // `FormProgressCheck` or `FormProgressCheck2` over the current learner's progress file.
    void showProgressReport(const contracts::ProgressReportRequest& request) override;
    // `FormSendInfo`.
    void showSendInfo() override;

    // Gets each learner window as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }

private:
    LearnerWindowServices services_;
    contracts::LearnerWindow& notBuiltYet_;
};

}  // namespace learners
