#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/runtime/datafolderlock.h"

namespace core {

class MessageBoxes;
class ProgramExit;
class SettingsStores;

// Decides where learner data lives. Normally each learner's folder lies under the program's
// "Res" folder; when the program folder cannot be written, learner data moves to a per-user
// folder under the application-data folder and the edition setting "Limited" says so
// (the path manager follows it on every call).
class LearnerFolders {
public:
    LearnerFolders(SettingsStores& settings, MessageBoxes& messages, ProgramExit& exit);

    // Run once at start-up after the edition's start routine. Ends the program when neither
    // place can be written.
    void setUserFolderOption();

    // Run at start-up after setUserFolderOption, before anything reads or writes a learner's
    // files: one program at a time keeps the learners' data of one "Res" folder, whatever its
    // edition or user (every edition and every user of an installation share the program
    // folder's). The program holds the folder's lock (platform::DataFolderLock) until it ends.
    // When another program holds it, the learner is told which folder and which program in the
    // program's box: OK tries again (once that program was closed), Cancel ends this one. Where
    // something that is no plain file (a link, a pipe, a folder) stands in the lock file's place
    // the box says which entry is in the way, with the same choice. A
    // "Res" folder that is a link ends the program after saying so; a "default" folder that is
    // one is said once, and nothing of that learner is read or written through it. Where no
    // lock can be had (a file system without locks, a folder nobody can write) the program goes
    // on without one. Every save into the folder first makes sure the lock is still held
    // (platform::DataFolderLock::keepHoldFor). False when the program ended.
    bool claimLearnerData();

    // The message of a program refused the learners' data of `folder`, which `holder` holds.
    static QString learnerDataInUseText(const QString& folder, const platform::DataFolderLock::Holder& holder);
    // The message of a program refused the learners' data of `folder` because `entry` (what
    // stands in the lock file's place, and what it is) keeps it from locking the folder.
    static QString lockInTheWayText(const QString& folder, const QString& entry);

    // Run once at start-up after claimLearnerData: removes what saves killed half-way left of
    // the learner stores (the full copies the atomic save writes beside a file where it cannot
    // write a nameless one): in the learner folders under both "Res" folders (progress, answers,
    // own objects, defaults, recordings, bookmarks), in those "Res" folders (the learner list)
    // and beside the portable INI file. Saves of a page's files cut off in a learner's folder
    // are completed or rolled back first, together with their part in the course's folder of
    // authored page files (a page saved in design mode writes in both); the user is told once of
    // those that could not be finished and were set aside.
    void removeSaveLeftovers() const;

    // Run once at start-up after claimLearnerData, before anything reads a learner's files:
    // in both "Res" folders, finishes the restores a stopped program left after their point of
    // no return and throws away the others, with their staging folders (FolderRestore).
    // Like removeSaveLeftovers it leaves alone a "Res" folder that another program holds (its
    // saves and restores may be under way) or that is a link.
    void finishInterruptedRestores() const;

    // The per-user folders of the current edition: application-data folder + id + pack
    // suffix, its "Res" folder, and the built-in learner's folder "default" inside that.
    QString perUserEditionFolder() const;
    QString perUserResFolder() const;
    QString perUserDefaultFolder() const;

    // True when a file can be created in the folder (made first when missing) and removed
    // again. A folder that merely exists proves nothing.
    static bool canWriteIn(const QString& folderPathText);

private:
    // The program folder's "Res" folder and the per-user one, as path texts.
    QStringList resFolders() const;
    // The course's folder of the authored page files of this machine; empty without a course.
    QString authoredPageFolder() const;
    // The "Res" folder the edition keeps its learners in (the per-user one under "Limited").
    QString learnerResFolder() const;
    // Runs `clean` on each "Res" folder (native path) that this program holds or can hold for
    // the while; passes over those another program holds and those that are links.
    int forEachResFolderOfOurs(const std::function<int(const QString&)>& clean) const;
    // This program as another program's message names it.
    static QString programDescription();

    SettingsStores& settings_;
    MessageBoxes& messages_;
    ProgramExit& exit_;
    platform::DataFolderLock dataLock_;
};

}  // namespace core
