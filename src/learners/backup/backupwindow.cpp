/*
 * Gives the backup windows their learner list and the steps from a chosen learner to a backup
 * file: folder check, password, then file dialog. A derived window calls loadLearners first, and
 * chooseBackupFile later reads the choice back from the same combo box. Each step that fails ends
 * the sequence with no result.
 */
#include "learners/backup/backupwindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include "core/dialogs/commondialogs.h"
#include "core/messages/messageboxes.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "learners/accounts/learneraccounts.h"
#include "learners/accounts/learnerstore.h"
#include "learners/window/learnerwindowservices.h"

namespace learners {

BackupWindow::BackupWindow(LearnerWindowServices& services, const QString& title, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowTitle(title);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    comboUsers_ = new QComboBox(this);
    comboUsers_->setObjectName(QStringLiteral("ComboUsers"));
    command1_ = new QPushButton(QStringLiteral("Exit"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    // The default way to ask, which can be replaced from outside. Cancel gives none, while OK on
    // an empty box gives an empty password, which is checked like any other.
    askPassword = [this](const QString& learner) -> std::optional<QString> {
        bool ok = false;
        // The box's label reads text that looks like markup as markup: the name is handed as the
        // markup that shows it as it is written.
        const QString typed = QInputDialog::getText(this, windowTitle(), Qt::convertFromPlainText(learner),
                                                    QLineEdit::Password, {}, &ok);
        return ok ? std::optional<QString>(typed) : std::nullopt;
    };
}

void BackupWindow::loadLearners() {
    // Cleared first so that a second load does not list the learners twice. The prompt must stay
    // at index 0, because chosenLearner takes that index as "nobody chosen".
    comboUsers_->clear();
    comboUsers_->addItem(SelectUserName);
    comboUsers_->addItem(DefaultLearner);
    comboUsers_->addItems(LearnerStore(services_.paths).readList());
    comboUsers_->setCurrentIndex(0);
    // Centring uses the window's present size, so a derived window has to set its size before it
    // loads the learners.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString BackupWindow::chosenLearner() const {
    return comboUsers_->currentIndex() > 0 ? comboUsers_->currentText() : QString();
}

std::optional<QString> BackupWindow::learnerFolder(const QString& learner, QString* problem) const {
    return LearnerStore(services_.paths).checkedLearnerFolder(learner, problem);
}

std::optional<BackupWindow::Choice> BackupWindow::chooseBackupFile(FileChoice choice) {
    const QString learner = chosenLearner();
    if (learner.isEmpty()) {
        msgBox(SelectFirst);
        return std::nullopt;
    }
    // The folder is checked before the password, so nobody types one for a folder that will be
    // refused anyway.
    QString problem;
    const std::optional<QString> folder = learnerFolder(learner, &problem);
    if (!folder) {
        msgBox(problem);
        return std::nullopt;
    }
    const qint32 edition = core::appState().edition.editionId;
    if (services_.settings.hasLearnerPassword(edition, learner)) {
        // Without an askPassword function the answer counts as cancelled, so a protected learner
        // is never passed without a check.
        const std::optional<QString> typed = askPassword ? askPassword(learner) : std::nullopt;
        if (!typed)
            return std::nullopt;
        if (!services_.settings.checkLearnerPassword(edition, learner, *typed)) {
            // There is one try per press of the button; the window stays open for another.
            msgBox(LearnerAccounts::WrongPassword);
            return std::nullopt;
        }
    }
    core::FileDialogRequest request;
    request.filter = QStringLiteral("All (*.ndf)| *.ndf");
    request.owner = this;
    request.overwritePrompt = choice == FileChoice::Save;
    request.hideReadOnly = choice == FileChoice::Open;
    request.fileMustExist = choice == FileChoice::Open;
    const bool chosen =
        services_.dialogs && (choice == FileChoice::Save ? services_.dialogs->showSaveDialog(request)
                                                         : services_.dialogs->showOpenDialog(request));
    // A missing dialog service ends here as well, just like a cancelled dialog.
    if (!chosen || request.file.isEmpty()) {
        reject();
        return std::nullopt;
    }
    return Choice{*folder, request.file};
}

// The first word also makes the button's spoken name: "Backup" gives "click CmdBackup" and the
// word list "Backup/Exit Window/Close window/Close/Exit/".
void BackupWindow::registerWords(const QString& firstWord, int formId, QPushButton* command) {
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    bindVoicePushButton(binding, QStringLiteral("click Cmd") + firstWord, command);
    binding.actions[QStringLiteral("close")] = [this](int) { reject(); };
    registerVoiceWords(services_, firstWord + QStringLiteral("/Exit Window/Close window/Close/Exit/"), formId,
                       std::move(binding));
}

int BackupWindow::msgBox(const QString& text, int buttons) {
    return services_.messages.msgBox(text, buttons);
}

}  // namespace learners
