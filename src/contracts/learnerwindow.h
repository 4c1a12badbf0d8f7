#pragma once

namespace contracts {

// The learner windows: the learner list, the settings dialog, the progress reports and the
// learner's contact details. Each is shown modally.
class LearnerWindow {
public:
    virtual ~LearnerWindow() = default;
    // `FormUser`. Choosing a learner sets appState().currentUser and appState().userFormShown.
    virtual void showFormUser() = 0;
    // `FormSettings`.
    virtual void showFormSettings() = 0;
    // `FormProgressCheck` (product-line packs) or `FormProgressCheck2`.
    virtual void showProgressReport(bool productLine) = 0;
    // `FormSendInfo`.
    virtual void showSendInfo() = 0;
};

}  // namespace contracts
