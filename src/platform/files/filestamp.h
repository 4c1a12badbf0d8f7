#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform {

// What stat tells of a file or folder that changes whenever its content does: its identity
// (device and inode, new when a file is replaced by a rename), its size, and its modification
// and status-change times to the nanosecond. A copy of the content kept together with the
// stamp taken before it was read stays good while the stamp is unchanged, with one proviso:
// time stamps are only as fine as the file system's clock tick (a few milliseconds on Linux
// file systems, two seconds on FAT), so a change made within the same tick as the one the
// stamp shows leaves the stamp as it was. A copy is therefore trusted only when it was read
// after the stamp's times had settled (see `settledAt`): every later change then carries a
// later time and shows as a different stamp.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 mode = 0;  // the kind of entry and its permissions
    qint64 size = 0;
    qint64 modifiedNs = 0;  // nanoseconds since the epoch
    qint64 changedNs = 0;

    bool operator==(const FileStamp&) const = default;

    bool isFolder() const;
    // A regular file: no folder, link, device or pipe.
    bool isFile() const;
    // True when a read that began at `momentNs` (nowNs()) saw everything of this version of
    // the file, so that any later change is bound to show as another stamp: the stamp's
    // times lie further back than the coarsest tick of a file system's clock. A time ahead of
    // the moment (a file from a machine whose clock runs ahead) is never settled.
    bool settledAt(qint64 momentNs) const;
};

// How far back a stamp's times must lie before a read is trusted; the two-second ticks of
// FAT drives and a second of spare.
constexpr qint64 kStampSettleNs = 3'000'000'000;

// The stamp of the file at the path (stat, following links); none when it does not exist or
// cannot be reached.
std::optional<FileStamp> stampOf(const QString& nativePath);
std::optional<FileStamp> stampOfOpenFile(int descriptor);
// The stamp of the entry itself (lstat): a link gives its own, not that of what it leads to.
std::optional<FileStamp> stampOfEntry(const QString& nativePath);
// The wall clock, as the file system's times count it.
qint64 nowNs();

}  // namespace platform
