#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class FileAccess {
    Shared,     // the usual permissions (umask applies)
    OwnerOnly,  // readable and writable by the user alone
};

// Before a write of `nativePath` (a save, a copy, a file put in place): the learner data's lock
// is kept (DataFolderLock::keepHoldFor: nothing goes into learner data that another program keeps
// now) and the run's temp folder is made again where it went (PrivateTempFolder::keepFor). False
// with the reason in `why` when either cannot be.
bool keepWriteTarget(const QString& nativePath, QString* why);

// Writes the whole file through a temporary file in the same folder and a rename, so a
// crash leaves either the old file or the new one, never half of one. Missing folders
// are created. Every write, the flush and the sync to the disk are checked before the rename:
// when one fails (a full disk, a read-only one), the old file stays as it was, the temporary
// copy is removed, and the result is false with the reason in `error`.
bool saveFileAtomically(const QString& nativePath, const QByteArray& bytes,
                        FileAccess access = FileAccess::Shared, QString* error = nullptr);

// Puts a finished file in the place of `toNativePath` in one step, a rename that replaces what
// is there, so that the earlier file stays whole until the new one has taken its place. Like the
// atomic save, it puts nothing into learner data that another program keeps now. False with the
// reason in `error` (that program, or the system's reason).
bool renameIntoPlace(const QString& fromNativePath, const QString& toNativePath, QString* error = nullptr);

// Where a folder's file system cannot make a nameless temporary file, the atomic save writes its
// copy beside the file, named after it with "." and six letters or digits appended (QSaveFile's
// fallback, e.g. "Book.tag.aBcDeF"), and renames it over the file; a save killed before the
// rename leaves that full copy behind. Removes from the folder every such copy of a store file
// whose name matches one of `storeNamePatterns` (wildcards, without regard to case) and that no
// save has touched for a minute (a save may be under way in another of our programs). Files of
// any other name are left alone. Returns how many were removed.
int removeAtomicSaveLeftovers(const QString& nativeFolder, const QStringList& storeNamePatterns);

// The whole file for a read-modify-write: empty bytes when the file does not exist, none when
// it exists but cannot be read. A store must not save over a file it could not read: that
// would replace everything in it with the one change.
std::optional<QByteArray> readFileForChange(const QString& nativePath);

}  // namespace platform
