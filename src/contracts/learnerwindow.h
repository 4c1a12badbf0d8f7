#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace contracts {

// What the progress report reads of the page window that opens it.
struct ProgressReportRequest {
    // `FormProgressCheck` (the product-line packs), else `FormProgressCheck2`.
    bool productLine = false;
    // The letter of the page window's pressed lesson-part tab (the tab's tag).
    QString pressedLessonPart;
    // The book's page names, by which the progress report counts a lesson part's pages.
    QStringList pageNames;
};

// The learner windows: the learner list, the settings dialog, the progress reports and the
// learner's contact details. Each is shown modally.
class LearnerWindow {
public:
    virtual ~LearnerWindow() = default;
    // `FormUser`: the learner chosen there, whom the caller makes the current learner; nothing
    // when the window was left without a choice.
    virtual std::optional<QString> showFormUser() = 0;
    // `FormSettings`.
    virtual void showFormSettings() = 0;
    // `FormProgressCheck` (product-line packs) or `FormProgressCheck2`.
    virtual void showProgressReport(const ProgressReportRequest& request) = 0;
    // `FormSendInfo`.
    virtual void showSendInfo() = 0;
};

}  // namespace contracts
