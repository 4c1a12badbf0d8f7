#pragma once
#include <QRect>

#include "learners/details/contactdetails.h"
#include "learners/window/learnerdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace coursedata {
class ProgressFile;
}

namespace learners {

struct LearnerWindowServices;

// `FormSendInfo` ("Current User Profile"): the current learner's contact details, kept in the
// progress file of the current book, and the export of that file as an ".apc" file. What is
// stored and how is ContactDetails'; the window shows the fields, filters the keys and asks.
class FormSendInfo : public LearnerDialog {
    Q_OBJECT
public:
    // Where `PictureInfo` stands behind the fields: it shows the skin's picture from its top left.
    static constexpr QRect PictureInfoPlace{8, 36, 364, 200};

    explicit FormSendInfo(LearnerWindowServices& services, QWidget* parent = nullptr);
    ~FormSendInfo() override;

    // `Form_Load`: reads the details, creating what is missing, and centres the window.
    void load();

    // `CmdSave_Click`, `CmdCancel_Click`, `CmdExport_Click`.
    void cmdSaveClick();
    void cmdCancelClick();
    void cmdExportClick();
    // `Saveinformation`: `CheckInfo`, then the six texts stored.
    bool saveinformation();

    ContactFields fields() const;
    QLabel* textUserName() const { return textUserName_; }
    QLineEdit* textName() const { return textName_; }
    QLineEdit* textFamily() const { return textFamily_; }
    QLineEdit* textTelephone() const { return textTelephone_; }
    QLineEdit* textMobile() const { return textMobile_; }
    QLineEdit* textEmail() const { return textEmail_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdExport() const { return cmdExport_; }

    // No picture buttons.
    void myButtonsClick(int) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeBox(const QString& name, int top, int maxLength);
    void showMessage(const QString& text, int style = 1);

    LearnerWindowServices& services_;
    std::unique_ptr<coursedata::ProgressFile> file_;
    ContactDetails details_;
    ContactFields loaded_;
    QLabel* textUserName_;
    QLineEdit* textName_;
    QLineEdit* textFamily_;
    QLineEdit* textEmail_;
    QLineEdit* textTelephone_;
    QLineEdit* textMobile_;
    QPushButton* cmdSave_;
    QPushButton* cmdCancel_;
    QPushButton* cmdExport_;
};

}  // namespace learners
