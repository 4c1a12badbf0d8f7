/*
 * Runs the restore window: the user picks a backup file and a learner's folder, and the backup's
 * files are written into that folder. A click on the button leads from the file choice to a full
 * check of the backup, then to the question about existing files, and last to the restore itself.
 * One reader object serves both the check and the restore, because the restore depends on what the
 * check recorded.
 */
#include "learners/backup/formrestore.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "core/messages/messageboxes.h"
#include "learners/backup/userbackupfile.h"
#include "learners/window/learnerwindowservices.h"

namespace learners {

namespace {

// The names of the files the folder's file list shows: plain, not hidden, directly inside it.
QStringList listedFiles(const QString& folder) {
    const QDir dir(folder);
    return dir.exists() ? dir.entryList(QDir::Files) : QStringList();
}

// Called only after a failed check, so `None` does not arrive here and the default branch words
// the damaged case.
QString refusal(BackupProblem problem, const QString& detail) {
    switch (problem) {
        case BackupProblem::Unreadable:
            return QStringLiteral("The backup file could not be read (%1). Nothing was restored.")
                .arg(detail);
        case BackupProblem::Unsafe:
            return QStringLiteral(
                       "The backup file is not safe to restore: it holds %1. Nothing was restored.")
                .arg(detail);
        default: return QStringLiteral("The backup file is damaged (%1). Nothing was restored.").arg(detail);
    }
}

}  // namespace

FormRestore::FormRestore(LearnerWindowServices& services, QWidget* parent)
    : BackupWindow(services, QStringLiteral("Restore"), parent) {
    setObjectName(QStringLiteral("FormRestore"));
    setFixedSize(300, 100);
    auto* caption = new QLabel(QStringLiteral("Restore to user:"), this);
    caption->setGeometry(12, 16, 100, 20);
    comboUsers_->setGeometry(112, 14, 176, 24);
    cmdRestore_ = new QPushButton(QStringLiteral("Restore"), this);
    cmdRestore_->setObjectName(QStringLiteral("CmdRestore"));
    cmdRestore_->setGeometry(12, 62, 90, 26);
    command1_->setGeometry(198, 62, 90, 26);
    connect(cmdRestore_, &QPushButton::clicked, this, [this] { cmdRestoreClick(); });
}

void FormRestore::load() {
    loadLearners();
}

void FormRestore::activate() {
    registerWords(QStringLiteral("Restore"), VoiceFormId, cmdRestore_);
}

void FormRestore::cmdRestoreClick() {
    const std::optional<Choice> choice = chooseBackupFile(FileChoice::Open);
    if (!choice)
        return;
    UserBackupReader reader(choice->file);
    // A refused backup ends here, before the user is asked about deleting anything.
    if (reader.check() != BackupProblem::None) {
        msgBox(refusal(reader.problem(), reader.problemText()));
        reject();
        return;
    }
    const QStringList present = listedFiles(choice->folder);
    // An empty folder skips the question. On any answer but Yes an empty list is passed on, so
    // existing files stay unless a record of a matching name replaces them.
    const bool deleteFiles =
        !present.isEmpty() && msgBox(DeleteQuestion, core::msgbox::YesNo) == core::msgbox::Yes;
    const BackupOutcome outcome = reader.restoreInto(choice->folder, deleteFiles ? present : QStringList());
    if (outcome.done)
        msgBox(Completed);
    else
        msgBox(QStringLiteral("The restore failed: %1").arg(outcome.failure));
    // Also reached after a failed restore, so acceptance is no sign of success.
    accept();
}

}  // namespace learners
