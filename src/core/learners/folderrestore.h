#pragma once
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <functional>

namespace core {

// Puts the files of a restore into a learner's folder as one act that a stopped program cannot
// leave half done.
//
// The files are first written into a staging folder beside the learner's folder, in the same
// "Res" folder: "." + the folder's name + ".restore-" + six letters or digits (no learner's name
// begins with a dot). When all of them are on the disk, a journal beside the staging folder
// (the staging folder's name + ".journal") names the files to remove from the learner's folder
// and the staged files to move in. Saving the journal is the point of no return: only after it
// do files leave the folder and staged files move in. A program stopped before it leaves the
// folder as it was; one stopped after it leaves the rest to the next start, which carries the
// journal out (finishInterruptedRestores). The staging folder and the journal go either way.
class FolderRestore {
public:
    struct Result {
        bool committed = false;  // the journal was saved: the restore was carried out
        QString failure;         // why nothing changed, when it was not
        int moved = 0;           // staged files now in the folder
        QStringList missed;      // staged files that could not be moved in
    };

    // `learnerFolder` must be a folder of its own, not a link to one.
    explicit FolderRestore(const QString& learnerFolder);
    // A restore that was not committed leaves no staging folder.
    ~FolderRestore();
    FolderRestore(const FolderRestore&) = delete;
    FolderRestore& operator=(const FolderRestore&) = delete;

    // Makes the staging folder. False with the reason in `error`, also when another program
    // keeps the learners' data now (it is named; nothing is written, nor is by stage()).
    bool begin(QString* error);
    // Writes the file of that name (a name without a folder) into the staging folder through
    // `write` and puts it on the disk; a second file of the same name replaces the first.
    // False with the reason in `error`.
    bool stage(const QString& name, const std::function<bool(QFileDevice&)>& write, QString* error);
    // Saves the journal, then removes `filesToRemove` from the folder (a name a staged file
    // replaces is left to the replacement) and moves the staged files in.
    Result commit(const QStringList& filesToRemove);

    // Runs after each step that changes the disk: where tests stop a restore part-way.
    std::function<void()> afterStep;

private:
    void stepDone() const;

    QString folder_;
    QString staging_;
    QStringList staged_;
    bool committed_ = false;
};

// Run at start-up on a "Res" folder. For every staging folder in it that no program has touched
// for a minute (another edition sharing the folder may be restoring right now): carries the
// restore out when its journal was saved, and removes the staging folder and the journal either
// way. A journal whose learner's folder is missing or a link is not carried out. Journals left
// without their staging folder go too. A restore that would move in anything but a regular file
// of its staging folder, or over anything but a regular file of the learner's folder, is set
// aside untouched (the staging folder and its journal renamed beside them), as is one whose
// journal is no plain file or larger than a journal can be. Returns how many restores were
// finished, thrown away or set aside.
int finishInterruptedRestores(const QString& resFolder);

}  // namespace core
