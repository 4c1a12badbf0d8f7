#pragma once
#include "learners/backup/backupwindow.h"

class QCheckBox;
class QLabel;
class QProgressBar;

namespace learners {

// `FormBackup` ("Backup"): one learner's folder saved into one ".ndf" backup file.
// The files a backup holds, its size label and its writing are userbackupfile.h's; the window asks
// for the learner and the file and shows the progress.
class FormBackup : public BackupWindow {
    Q_OBJECT
public:
    static constexpr int VoiceFormId = 9;
    static inline const QString Completed = QStringLiteral("Backup completed successfully.");

    explicit FormBackup(LearnerWindowServices& services, QWidget* parent = nullptr);

    void load();      // `Form_Load`
    void activate();  // `Form_Activate`
    void comboUsersClick();
    void cmdBackupClick();

    QCheckBox* checkAudio() const { return checkAudio_; }
    QLabel* labelFileSize() const { return labelFileSize_; }
    QProgressBar* picture1() const { return picture1_; }

private:
    QCheckBox* checkAudio_;
    QLabel* labelTotal_;
    QLabel* labelFileSize_;
    QProgressBar* picture1_;
    QPushButton* cmdBackup_;
};

}  // namespace learners
