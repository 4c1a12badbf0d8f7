#pragma once
#include "learners/backup/backupwindow.h"

namespace learners {

// `FormRestore` ("Restore"): a ".ndf" backup file written into one learner's folder. The whole
// backup is read and checked before anything in the folder changes; the question about the
// folder's files comes after that.
// Reading and checking the backup file and writing the learner's folder are userbackupfile.h's; the
// window asks and reports.
class FormRestore : public BackupWindow {
    Q_OBJECT
public:
    static constexpr int VoiceFormId = 10;
    static inline const QString Completed = QStringLiteral("Restore completed successfully.");
    static inline const QString DeleteQuestion =
        QStringLiteral("There are some files in selected user folder, do you wand to delete files? ");

    explicit FormRestore(LearnerWindowServices& services, QWidget* parent = nullptr);

    void load();      // `Form_Load`
    void activate();  // `Form_Activate`
    void cmdRestoreClick();

    QPushButton* cmdRestore() const { return cmdRestore_; }

private:
    QPushButton* cmdRestore_;
};

}  // namespace learners
