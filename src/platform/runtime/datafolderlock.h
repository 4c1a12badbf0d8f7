#pragma once
#include <QString>
#include <QtGlobal>

namespace platform {

// One program at a time on one folder of data. The lock is an exclusive flock on a lock file in
// the folder (LockFileName), held for as long as the object lives; the kernel lets go of it when
// its process ends, however it ends (kill -9 included), so a crashed program never leaves a lock
// behind that refuses the next start. The holder writes its process id, its user and a text that
// names it into the file, for the message of a program that is refused. Taking a folder this
// process holds already shares the lock that is held.
class DataFolderLock {
public:
    static constexpr const char16_t* LockFileName = u".courseplayer.lock";

    enum class Result {
        Taken,   // this process holds the folder
        InUse,   // another process holds it: holder() says which, as far as it is known
        NoLock,  // no lock can be had here (problem() says why): a folder we cannot create the
                 // file in, a file system without locks
        EntryInTheWay,  // something that is no plain file (a link, a pipe, a folder, a device)
                        // stands where the lock file goes: problem() names it. It is never
                        // followed, opened through or removed, and nobody holds the folder.
    };

    // What a holder wrote of itself; empty or 0 where it is not known.
    struct Holder {
        qint64 processId = 0;  // 0 as well when no such process runs any longer
        QString user;
        QString program;
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Tries once, without waiting. A lock held before is let go first, unless it is the same
    // folder. `program` names this program for another that is refused. Without `makeFile` a
    // folder without a lock file is not given one (no program can hold it): NoLock.
    Result take(const QString& nativeFolder, const QString& program, bool makeFile = true);
    void release();

    // Before a save of `nativePath`: when the path lies in a folder this process holds, however
    // either is reached (the folder is found by identity, links on the way followed: the lock may
    // be taken through a link and the save named by the real path), makes sure the lock file
    // there is still the one it locked. A lock file deleted, or replaced by another
    // (renamed over), is taken back: made anew, or the new one locked. False, with the reason in
    // `problem`, when it cannot be: another program took the folder meanwhile, or an entry that
    // is no plain file stands in its place. True for a path outside every folder held.
    static bool keepHoldFor(const QString& nativePath, QString* problem = nullptr);

    bool isHeld() const { return !key_.isEmpty(); }
    const QString& folder() const { return folder_; }
    const Holder& holder() const { return holder_; }
    const QString& problem() const { return problem_; }

private:
    QString key_;  // the folder's identity in this process's table of held locks
    QString folder_;
    Holder holder_;
    QString problem_;
};

}  // namespace platform
