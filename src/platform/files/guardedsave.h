#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/files/atomicsave.h"

// Saves that never put back a stale copy. A store reads its file, changes what it read and
// writes the whole file back; when another writer (another program, another window) saved the
// file in between, a plain save would throw away what that writer wrote. The saves here write
// only over the file their writer read.
namespace platform {

// What a store read of its file: whether it was there, and its bytes.
struct FileSnapshot {
    bool exists = false;
    QByteArray bytes;

    bool operator==(const FileSnapshot&) const = default;
};

// The file as it is now: a missing file is a snapshot that does not exist. None when the file
// exists but cannot be read, or for an empty path.
std::optional<FileSnapshot> snapshotOf(const QString& nativePath);

// Held while a store compares a file with what it read and replaces it: an exclusive lock
// (flock) on the file's folder itself, which every guarded save of every one of our programs
// takes, so that no other guarded save gets in between. The kernel drops it with its process,
// however that ends. Within a process a thread that holds the lock of a folder already shares it;
// other threads wait for it as other processes do, and saves into other folders go on meanwhile.
// A folder that does not exist yet (nor does any file in it) and an empty path are kept from this
// process's other saves only. Where the file system has no such locks the save goes on without
// one (and the log says so once). A folder another process holds is waited for a short while
// (its saves hold it for a moment each), then the lock is not taken and problem() says which
// folder is held; while that folder stays held, later saves into it try once, without waiting.
// On the thread of the program's windows the wait freezes none of them: they keep painting and
// their timers and queued calls run, the user's input held back under the busy pointer. A save
// started from such a call does not wait itself: it fails at once on a folder that is held,
// also on one held by the save that waits (it shares no folder with a save it interrupted).
class FolderWriteLock {
public:
    // What its holder does where the lock cannot be taken, for the log line that says so: the
    // saves give up ("not saved"); a store that holds the lock around a load, its change and its
    // save goes on without it (its save tries the lock again and says whether it was made).
    enum class WithoutIt { NotSaved, GoesOn };

    explicit FolderWriteLock(const QString& nativeFolder, WithoutIt withoutIt = WithoutIt::NotSaved);
    ~FolderWriteLock();
    FolderWriteLock(const FolderWriteLock&) = delete;
    FolderWriteLock& operator=(const FolderWriteLock&) = delete;

    bool isHeld() const { return !key_.isEmpty(); }
    const QString& problem() const { return problem_; }

private:
    void notTaken(const QString& problem, WithoutIt withoutIt);

    QString key_;  // the folder's identity in this process's table of held locks; empty: none
    QString problem_;
};

enum class GuardedSave {
    Saved,
    ChangedOnDisk,  // the file is no longer what its writer read; nothing was written
    Failed,         // the file could not be read or written, or its folder stayed held by another
                    // program (`error` says why); it is as it was
};

// Writes `bytes` over the file (saveFileAtomically) only when the file still is what `basis`
// read; under the folder's write lock, so the comparison and the save are one step.
GuardedSave saveIfUnchanged(const QString& nativePath, const QByteArray& bytes, const FileSnapshot& basis,
                            FileAccess access = FileAccess::Shared, QString* error = nullptr);

// Reads the file, changes it and saves it as one step that no guarded save can enter: `change`
// gets the file as it is and returns its new bytes, or none to leave it alone. A file that
// exists but cannot be read is not changed (a save would replace all of it by one change).
enum class FileChange { Saved, LeftAlone, Unreadable, Failed };
FileChange changeFile(const QString& nativePath,
                      const std::function<std::optional<QByteArray>(const FileSnapshot& current)>& change,
                      FileAccess access = FileAccess::Shared, QString* error = nullptr);

}  // namespace platform
