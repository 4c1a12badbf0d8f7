#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "platform/files/filestamp.h"

class QFile;

// Parts of files by position, as the archive and dictionary readers take them: a probe is
// one positioned read that leaves the file's offset alone, and a copy streams through the
// kernel or a small buffer, never through the whole range in memory.
namespace platform {

// A file of this machine held by its descriptor alone: without the toolkit's file object an
// open for reading costs the open and one fstat, and a file can be shared by its users
// (platform/files/keptfiles.h) while the copies and probes, which never move its offset, go on.
class RawFile {
public:
    // For reading; not open when the file is missing, unreadable or a folder.
    static RawFile openForReading(const QString& nativePath);
    // For writing, created or emptied (permissions as the umask gives them); never through a
    // link at the name.
    static RawFile createForWriting(const QString& nativePath);
    // For writing, a new file in place of any old one: the old file is deleted first, so that
    // whoever still reads it keeps its bytes; one that cannot be deleted is emptied instead.
    // Where no file has that name, one open. What is opened is never reached through a link
    // put at the name, however often one is put there.
    static RawFile createReplacing(const QString& nativePath);

    RawFile(RawFile&& other) noexcept;
    RawFile& operator=(RawFile&& other) noexcept;
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;
    ~RawFile();

    bool isOpen() const { return fd_ >= 0; }
    int handle() const { return fd_; }
    // The length when it was opened for reading.
    qint64 size() const { return stamp_.size; }
    // The stamp of what was opened for reading, taken right after the open.
    const FileStamp& stamp() const { return stamp_; }
    // Why it could not be opened.
    const QString& errorString() const { return error_; }
    void close();

private:
    RawFile() = default;
    static RawFile emptyInPlace(const QByteArray& path);

    int fd_ = -1;
    FileStamp stamp_;
    QString error_;
};

// Exactly `count` bytes at `position`; nothing when the file ends before them or cannot be
// read. One pread; for a QFile that Qt serves itself (a resource), a seek and a read.
std::optional<QByteArray> readFileRange(const RawFile& file, qint64 position, qint64 count);
std::optional<QByteArray> readFileRange(QFile& file, qint64 position, qint64 count);
// The same into `into`, which holds at least `count` bytes; false when the file ends before
// them or cannot be read.
bool readFileRangeInto(const RawFile& file, qint64 position, qint64 count, char* into);

enum class RangeCopy {
    Copied,
    SourceEnded,  // the source file ended before `length` bytes
    ReadFailed,
    WriteFailed,
};

// Changes a chunk of bytes in place on its way from one file to the other.
using ChunkTransform = void (*)(char* bytes, qsizetype count);

// Writes `length` bytes of `from`, starting at `position`, to `to` at `toPosition`, leaving
// both files' offsets alone. Without a transform the kernel copies the bytes
// (copy_file_range), falling back to a buffered copy where it cannot (another file system, an
// older kernel); with one, the bytes pass through a 64 KiB buffer. On failure `error`, when
// given, gets the system's reason.
RangeCopy copyFileRange(const RawFile& from, qint64 position, qint64 length, const RawFile& to,
                        qint64 toPosition, ChunkTransform transform = nullptr, QString* error = nullptr);

}  // namespace platform
