/*
 * Lets the learner pick whose files to back up, shows their total size, and writes them to a
 * chosen file with a progress bar. The size display and the backup each collect the entries
 * themselves, from the learner's folder and the audio check box. The base window supplies the
 * learner list, the checks and the file dialog.
 */
#include "learners/backup/formbackup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "learners/backup/userbackupfile.h"
#include "learners/window/learnerwindowservices.h"

namespace learners {

FormBackup::FormBackup(LearnerWindowServices& services, QWidget* parent)
    : BackupWindow(services, QStringLiteral("Backup"), parent) {
    setObjectName(QStringLiteral("FormBackup"));
    setFixedSize(300, 170);
    auto* caption = new QLabel(QStringLiteral("Backup form User Name:"), this);
    caption->setGeometry(12, 10, 276, 18);
    comboUsers_->setGeometry(12, 30, 276, 24);
    checkAudio_ = new QCheckBox(QStringLiteral("Backup Audio Files"), this);
    checkAudio_->setObjectName(QStringLiteral("CheckAudio"));
    checkAudio_->setGeometry(12, 60, 200, 20);
    checkAudio_->setChecked(true);
    labelTotal_ = new QLabel(QStringLiteral("Total Size:"), this);
    labelTotal_->setGeometry(12, 86, 80, 18);
    labelFileSize_ = new QLabel(this);
    labelFileSize_->setObjectName(QStringLiteral("LabelFileSize"));
    labelFileSize_->setGeometry(96, 86, 120, 18);
    picture1_ = new QProgressBar(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(12, 108, 152, 15);
    picture1_->setTextVisible(false);
    picture1_->hide();
    cmdBackup_ = new QPushButton(QStringLiteral("Backup"), this);
    cmdBackup_->setObjectName(QStringLiteral("CmdBackup"));
    cmdBackup_->setGeometry(12, 134, 90, 26);
    command1_->setGeometry(198, 134, 90, 26);
    // `activated` and `clicked` come only from the user's own actions, not from changes made in
    // code, so load() has to refresh the size display itself.
    connect(comboUsers_, &QComboBox::activated, this, [this] { comboUsersClick(); });
    connect(checkAudio_, &QCheckBox::clicked, this, [this] { comboUsersClick(); });
    connect(cmdBackup_, &QPushButton::clicked, this, [this] { cmdBackupClick(); });
}

void FormBackup::load() {
    loadLearners();
    comboUsersClick();
}

void FormBackup::activate() {
    registerWords(QStringLiteral("Backup"), VoiceFormId, cmdBackup_);
}

void FormBackup::comboUsersClick() {
    const QString learner = chosenLearner();
    const bool chosen = !learner.isEmpty();
    labelFileSize_->setVisible(chosen);
    labelTotal_->setVisible(chosen);
    checkAudio_->setVisible(chosen);
    if (!chosen)
        return;
    // Override cursors are stacked, so every path from here must reach the matching restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A refused folder is not reported here; the message comes from chooseBackupFile when Backup
    // is pressed.
    const qint64 size =
        totalSize(backupEntries(learnerFolder(learner).value_or(QString()), checkAudio_->isChecked()));
    QApplication::restoreOverrideCursor();
    labelFileSize_->setText(backupSizeLabel(size));
}

void FormBackup::cmdBackupClick() {
    const std::optional<Choice> choice = chooseBackupFile(FileChoice::Save);
    if (!choice)
        return;
    // Collected anew after the dialog, so the backup follows the folder as it is now and not as it
    // was when the size was shown.
    const QList<BackupEntry> entries = backupEntries(choice->folder, checkAudio_->isChecked());
    // A range of 0 to 0 would turn the bar into Qt's endless busy display, so an empty list gets 0
    // to 1.
    picture1_->setRange(0, qMax(1, static_cast<int>(entries.size())));
    picture1_->setValue(0);
    picture1_->show();
    const BackupOutcome outcome =
        writeUserBackup(backupFilePath(choice->file), entries, [this](int index, int) {
            picture1_->setValue(index);
            setWindowTitle(QString::number(index));
            // The callback has to let the window repaint itself. User input is held back
            // meanwhile, so a click cannot start a second backup or close the window in the middle
            // of this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // A failure text takes precedence over the list of missed files, and the window closes after
    // any of the three messages.
    if (outcome.done)
        msgBox(Completed);
    else if (!outcome.failure.isEmpty())
        msgBox(QStringLiteral("The backup failed: %1").arg(outcome.failure));
    else
        msgBox(QStringLiteral("These files could not be read and were left out of the backup: %1")
                   .arg(outcome.missed.join(QStringLiteral(", "))));
    accept();
}

}  // namespace learners
