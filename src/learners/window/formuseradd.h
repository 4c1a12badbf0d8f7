#pragma once
#include "learners/window/learnerdialog.h"

class QLineEdit;

namespace learners {

class LearnerAccounts;
struct LearnerWindowServices;

// `FormUserAdd`: a new learner with a password. Buttons 0 create, 1 and 2 close. The new learner
// joins the learner window's list (LearnerAccounts), which is written at once.
class FormUserAdd : public LearnerDialog {
    Q_OBJECT
public:
    static constexpr int VoiceFormId = 6;

    FormUserAdd(LearnerWindowServices& services, LearnerAccounts& accounts, QWidget* parent = nullptr);

    // `Form_Load` and `Form_Activate`.
    void load();
    void activate();

    void myButtonsClick(int index) override;

    QLineEdit* textName() const { return textName_; }
    QLineEdit* textPass1() const { return textPass1_; }
    QLineEdit* textPass2() const { return textPass2_; }

protected:
    // Enter creates the account from whichever box has the focus.
    int defaultButton() const override { return 0; }

private:
    void create();

    LearnerWindowServices& services_;
    LearnerAccounts& accounts_;
    QLineEdit* textName_;
    QLineEdit* textPass1_;
    QLineEdit* textPass2_;
};

}  // namespace learners
