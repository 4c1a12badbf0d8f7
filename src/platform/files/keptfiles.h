#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "platform/files/filestamp.h"
#include "platform/files/fileranges.h"

// Files kept from one use to the next while they stay the same, so that a reader coming back
// to a file it used before (an archive's index and data file, on every extraction) pays one
// stat instead of opening, reading and closing it again.
namespace platform {

// Whole small files in memory. Bytes are kept with the stamp the open file had before they
// were read, and only when that stamp had settled by the time the read began
// (FileStamp::settledAt): every later change to the file, a replacement under the same name
// or a rewrite in place, then shows as another stamp. They are given back while stat gives
// that stamp.

// The kept bytes of the file, when stat still gives the stamp they were read with. Nothing
// when none are kept (no stat is made then), or when the file changed or is gone (the bytes
// are dropped).
std::optional<QByteArray> keptBytesOf(const QString& nativePath);
// Keeps the whole file's bytes, read from an open file whose stamp was `stamp` in a read that
// began at `readAt` (nowNs()); kept only when that stamp had settled by then.
void keepBytesOf(const QString& nativePath, const FileStamp& stamp, qint64 readAt, const QByteArray& bytes);

// Files open for reading, shared by their users. A kept file is given again while stat of
// its path names the same file (device, inode and mode): reads through it then see the
// file's present bytes, even after a rewrite in place. A file replaced under the same name
// (removed, renamed over) is opened anew, and a file kept open cannot hand its inode number
// to another while it is kept. A handful are kept, the least recently used let go first; a
// user's share keeps its file open until the user is done.
// Files on a disc or a memory stick (ISO 9660, UDF, FAT, exFAT, or mounted through FUSE, as
// NTFS and exFAT sticks often are) are not kept, so that the volume can be ejected while the
// program runs.
struct KeptOpenFile {
    std::shared_ptr<const RawFile> file;  // null when the path names no readable file
    qint64 size = -1;                     // the file's present length
};
KeptOpenFile openKeptForReading(const QString& nativePath);

}  // namespace platform
