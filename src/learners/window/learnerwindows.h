#pragma once
#include <QDomDocument>
#include <functional>
#include <memory>

#include "contracts/learnerwindow.h"
#include "contracts/microphonesetup.h"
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

// The learner windows the program opens through the contracts: the learner window, the
// settings dialog with its backup and restore windows, the progress reports, the contact
// details and the microphone set-up.
class LearnerWindows : public contracts::LearnerWindow, public contracts::MicrophoneSetup {
public:
    explicit LearnerWindows(LearnerWindowServices services);

    // `FormUser`, modally: loaded, activated, shown until it closes.
    std::optional<QString> showFormUser() override;
    // `FormSettings`; its "Backup ..." and "Restore ..." open showFormBackup and showFormRestore.
    void showFormSettings() override;
    void showFormBackup();
    void showFormRestore();
    // `FormProgressCheck` or `FormProgressCheck2` over the current learner's progress file.
    void showProgressReport(const contracts::ProgressReportRequest& request) override;
    // `FormSendInfo`.
    void showSendInfo() override;
    // The microphone's volume and level (MicVolumeWindow).
    void showMicrophoneSetup(const QString& title) override;

    // Gets each learner window as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }

private:
    // Builds the dialog, loads, activates and shows it modally.
    template <typename Dialog>
    void showDialog(const std::function<void(Dialog&)>& prepare = {});

    LearnerWindowServices services_;
};

}  // namespace learners
