#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Entries of a folder as the program's recovery records name them. A save marker or a restore
// journal comes with the folder it lies in, and folders come from outside the program (a disc,
// a copy, another user): each name it holds must stay in that folder, and what recovery
// reads, renames or removes there must be a regular file of the folder itself, never a link
// to something elsewhere, a folder or a pipe.
namespace platform {

// A name that stays directly in the folder it is joined to: not empty, not "." or "..", no
// "/" and no NUL character.
bool isNameInFolder(const QString& name);

// What lies at a path, the path's last component not followed when it is a link.
enum class EntryKind {
    Missing,  // nothing, not even a link
    File,     // a regular file
    Other,    // a link, a folder, a pipe, a device
};
EntryKind entryKindOf(const QString& nativePath);

// A recovery record read whole.
struct RecordRead {
    enum class Status {
        Read,
        Missing,
        NotAFile,    // a link, a folder, a pipe or a device: never opened
        TooLarge,    // larger than the record can be: never read
        Unreadable,  // an error of the disk
    };
    Status status = Status::Missing;
    QByteArray bytes;  // the whole file, when read
};

// Reads a small regular file whole. A link is not followed and a pipe is not waited for; a
// file larger than `maxBytes` is refused by its size, before a byte of it is read.
RecordRead readRecordFile(const QString& nativePath, qint64 maxBytes);

// Renames the entry (a file, a folder, or a link itself) beside it, to its name with
// ".set-aside" added (then "-2", "-3" ... when that is taken), so that recovery passes it over
// from now on and a person can still look at it. Nothing else is touched. The new path, or
// empty when it could not be renamed (a read-only disc).
QString setAside(const QString& nativePath);

}  // namespace platform
