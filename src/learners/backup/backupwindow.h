#pragma once
#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QPushButton;

namespace learners {

struct LearnerWindowServices;

// What the backup and restore windows share: the learner list "Select a User Name",
// "default", then the learners of "Users.inf"; the folder of the chosen learner; the
// password a protected learner's work is guarded by; the system message box.
class BackupWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString SelectUserName = QStringLiteral("Select a User Name");
    static inline const QString SelectFirst = QStringLiteral("Please select a User Name and then try again");

    // Asks for the learner's password; none when the learner cancels. Tests answer it.
    std::function<std::optional<QString>(const QString& learner)> askPassword;

    QComboBox* comboUsers() const { return comboUsers_; }
    QPushButton* command1() const { return command1_; }

protected:
    BackupWindow(LearnerWindowServices& services, const QString& title, QWidget* parent);

    // Fills the learner list, selects entry 0 and centres the window.
    void loadLearners();
    // The chosen learner; empty for entry 0.
    QString chosenLearner() const;
    // The learner's folder as the learner store checks it: none for a folder that leads out of
    // the learners' "Res" folder, with the message in `problem`.
    std::optional<QString> learnerFolder(const QString& learner, QString* problem = nullptr) const;
    enum class FileChoice { Save, Open };
    struct Choice {
        QString folder;  // the chosen learner's checked folder
        QString file;    // the backup file
    };
    // For the chosen learner (whose password is asked first when it has one), its folder and
    // the backup file chosen in the save or open dialog. None when no learner is chosen or its
    // folder is refused (which is said), the password is not given, or the dialog is cancelled
    // (which closes the window).
    std::optional<Choice> chooseBackupFile(FileChoice choice);
    // Registers the window's words with the voice-command hub under its form id: the first word
    // presses `command` ("Cmd" and the word), the others close the window.
    void registerWords(const QString& firstWord, int formId, QPushButton* command);
    int msgBox(const QString& text, int buttons = 0);

    LearnerWindowServices& services_;
    QComboBox* comboUsers_;
    QPushButton* command1_;
};

}  // namespace learners
