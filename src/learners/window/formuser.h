#pragma once
#include "learners/accounts/learneraccounts.h"
#include "learners/accounts/learnerstore.h"
#include "learners/window/learnerdialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace learners {

struct LearnerWindowServices;

// `FormUser`: who is working. Two styles, chosen by the edition's `SkinStyle`:
//   combo style (1, the product-line packs): `ComboUser` and the password box `TextUser`;
//     buttons 0 Select, 1 New account, 2 Exit;
//   list style (every other): `ListUsers` and the new learner's name in `TextUser`;
//     buttons 0 Ok, 1 Delete, 2 Exit, 3 Add.
// What the buttons decide is LearnerAccounts'; the window shows the list and the messages.
class FormUser : public LearnerDialog {
    Q_OBJECT
public:
    static constexpr int VoiceFormId = 5;

    explicit FormUser(LearnerWindowServices& services, QWidget* parent = nullptr);
    ~FormUser() override;

    // `Form_Load`: dressed in the style's skin; the list read, the current learner selected.
    void load();
    // `Form_Activate`.
    void activate();
    bool comboStyle() const { return comboStyle_; }
    // The learner chosen with Select or Ok, who is to be the current learner; nothing while none
    // was.
    const std::optional<QString>& chosenLearner() const { return accounts_.chosenLearner(); }

    void myButtonsClick(int index) override;
    // `ComboUser_Click`: "default" needs no password: the box is emptied and disabled.
    void comboUserClick();

    QComboBox* comboUser() const { return comboUser_; }
    QListWidget* listUsers() const { return listUsers_; }
    QLineEdit* textUser() const { return textUser_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter presses Select (combo style, the password checked) or Ok; the list style's name box
    // keeps its Enter, which adds the name.
    int defaultButton() const override { return 0; }

private:
    void dressCombo();
    void dressList();
    void showEntries(int selected);
    void select();
    void newAccount();
    void confirm();
    void deleteLearner();
    void addLearner();

    LearnerWindowServices& services_;
    LearnerStore store_;
    LearnerAccounts accounts_;
    bool comboStyle_;
    QComboBox* comboUser_;
    QListWidget* listUsers_;
    QLineEdit* textUser_;
};

}  // namespace learners
