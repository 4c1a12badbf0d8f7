#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace contracts {
class FolderChooser;
class MediaViewers;
}  // namespace contracts
namespace core {
class MessageBoxes;
class SettingsStores;
}  // namespace core

namespace launcher {

// `FormCDPath`, the media path dialog: "Run from Hard Disk" and one folder per course disc of
// the running edition. Its OK checks that each folder holds a copy of a course disc, stores the
// choice in the edition's settings and switches the run between disc and hard disk
// (mediapathchoice.h); Cancel, Esc and the close box store nothing.
// What OK checks and stores is mediapathchoice.h's; the window shows the boxes and asks.
class FormCDPath : public QDialog {
    Q_OBJECT
public:
    FormCDPath(core::SettingsStores& settings, core::MessageBoxes& messages,
               contracts::FolderChooser& chooser, contracts::MediaViewers& viewers,
               QWidget* parent = nullptr);

    // `Form_Load`: the stored choice of the program-wide edition, the second row by its disc count.
    void formLoad();

    // The handlers.
    void checkRunFromHardClick();
    void cmdCD1Click();
    void cmdCD2Click();
    void cmdOkClick();
    void cmdCancelClick();
    void cmdHelpClick();

    bool twoDiscs() const { return twoDiscs_; }
    QCheckBox& checkRunFromHard() const { return *checkRunFromHard_; }
    QGroupBox& frame1() const { return *frame1_; }
    QLineEdit& textPath1() const { return *textPath1_; }
    QLineEdit& textPath2() const { return *textPath2_; }
    QPushButton& cmdCD2() const { return *cmdCD2_; }
    QPushButton& cmdOk() const { return *cmdOk_; }
    QPushButton& cmdCancel() const { return *cmdCancel_; }
    QPushButton& cmdHelp() const { return *cmdHelp_; }

private:
    void chooseFolder(QLineEdit& box, const QString& refusal);
    void showMessage(const QString& text);

    core::SettingsStores& settings_;
    core::MessageBoxes& messages_;
    contracts::FolderChooser& chooser_;
    contracts::MediaViewers& viewers_;
    bool twoDiscs_ = false;
    QCheckBox* checkRunFromHard_;
    QGroupBox* frame1_;
    QPushButton* cmdCD1_;
    QLineEdit* textPath1_;
    QPushButton* cmdCD2_;
    QLineEdit* textPath2_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    QPushButton* cmdHelp_;
};

}  // namespace launcher
