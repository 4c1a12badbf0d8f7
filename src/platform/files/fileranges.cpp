#include "platform/files/fileranges.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "platform/runtime/privatetempfolder.h"

namespace platform {
namespace {

// Small enough to stay below the allocator's threshold for fresh mappings, so the buffer is
// reused heap memory; large enough that a 32 MB entry takes only 512 reads and writes.
constexpr qint64 ChunkSize = 64 * 1024;

// How often a replacement deletes what stands at the file's name before it gives up: another
// process that keeps putting entries there is no old file.
constexpr int ReplaceAttempts = 8;

// Up to `count` bytes at `position`: fewer only at the end of the file; -1 on an error.
qint64 preadFully(int fd, char* into, qint64 count, qint64 position) {
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, into + done, static_cast<size_t>(count - done), position + done);
        if (n > 0)
            done += n;
        else if (n == 0)
            break;
        else if (errno != EINTR)
            return -1;
    }
    return done;
}

bool writeFully(int fd, const char* from, qint64 count, qint64 position) {
    while (count > 0) {
        const ssize_t n = ::pwrite(fd, from, static_cast<size_t>(count), position);
        if (n > 0) {
            from += n;
            count -= n;
            position += n;
        } else if (n == 0) {
            errno = EIO;  // a write that takes nothing would never end
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// The kernel's copy, for as long as it takes it: the bytes copied. It stops at the first
// refusal and leaves the rest to the buffered copy, which reports a lasting failure.
qint64 kernelCopy(int in, qint64 position, qint64 length, int out, qint64 toPosition) {
    loff_t inPosition = position;
    loff_t outPosition = toPosition;
    qint64 done = 0;
    while (done < length) {
        const ssize_t n =
            ::copy_file_range(in, &inPosition, out, &outPosition, static_cast<size_t>(length - done), 0);
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            break;
    }
    return done;
}

void setError(QString* error) {
    if (error != nullptr)
        *error = qt_error_string(errno);
}

std::optional<QByteArray> preadExactly(int fd, qint64 position, qint64 count) {
    if (fd < 0 || position < 0 || count < 0)
        return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    if (preadFully(fd, bytes.data(), count, position) != count)
        return std::nullopt;
    return bytes;
}

}  // namespace

RawFile RawFile::openForReading(const QString& nativePath) {
    RawFile file;
    file.fd_ = ::open(QFile::encodeName(nativePath).constData(), O_RDONLY | O_CLOEXEC);
    if (file.fd_ >= 0) {
        if (const auto stamp = stampOfOpenFile(file.fd_)) {
            if (!stamp->isFolder()) {
                file.stamp_ = *stamp;
                return file;
            }
            errno = EISDIR;
        }
    }
    file.error_ = qt_error_string(errno);
    file.close();
    return file;
}

RawFile RawFile::createForWriting(const QString& nativePath) {
    RawFile file;
    if (!PrivateTempFolder::keepFor(nativePath, &file.error_))
        return file;
    file.fd_ = ::open(QFile::encodeName(nativePath).constData(),
                      O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file.fd_ < 0)
        file.error_ = qt_error_string(errno);
    return file;
}

RawFile RawFile::createReplacing(const QString& nativePath) {
    const QByteArray path = QFile::encodeName(nativePath);
    RawFile file;
    if (!PrivateTempFolder::keepFor(nativePath, &file.error_))
        return file;
    // A make with O_EXCL never follows a link standing at the name, so what is opened is the
    // new file: whatever another process puts in its place between the deletion and the make
    // is deleted in turn.
    for (int attempt = 0; attempt < ReplaceAttempts; ++attempt) {
        file.fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd_ >= 0)
            return file;
        if (errno != EEXIST)
            break;
        if (::unlink(path.constData()) != 0 && errno != ENOENT)
            return emptyInPlace(path);
    }
    file.error_ = qt_error_string(errno);
    return file;
}

// An old file that cannot be deleted, emptied: never through a link, never a pipe or a device.
RawFile RawFile::emptyInPlace(const QByteArray& path) {
    RawFile file;
    file.fd_ = ::open(path.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file.fd_ < 0) {
        file.error_ = qt_error_string(errno);
        return file;
    }
    const auto stamp = stampOfOpenFile(file.fd_);
    if (!stamp || !stamp->isFile()) {
        file.error_ = qt_error_string(EEXIST);
        file.close();
        return file;
    }
    const int flags = ::fcntl(file.fd_, F_GETFL);
    if (flags >= 0)
        ::fcntl(file.fd_, F_SETFL, flags & ~O_NONBLOCK);
    return file;
}

RawFile::RawFile(RawFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), stamp_(other.stamp_), error_(std::move(other.error_)) {
}

RawFile& RawFile::operator=(RawFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        stamp_ = other.stamp_;
        error_ = std::move(other.error_);
    }
    return *this;
}

RawFile::~RawFile() {
    close();
}

void RawFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::optional<QByteArray> readFileRange(const RawFile& file, qint64 position, qint64 count) {
    return preadExactly(file.handle(), position, count);
}

bool readFileRangeInto(const RawFile& file, qint64 position, qint64 count, char* into) {
    return file.isOpen() && position >= 0 && count >= 0 && preadFully(file.handle(), into, count, position) == count;
}

std::optional<QByteArray> readFileRange(QFile& file, qint64 position, qint64 count) {
    if (file.handle() >= 0)
        return preadExactly(file.handle(), position, count);
    if (position < 0 || count < 0 || !file.seek(position))
        return std::nullopt;
    QByteArray bytes = file.read(count);
    return bytes.size() == count ? std::optional<QByteArray>(std::move(bytes)) : std::nullopt;
}

RangeCopy copyFileRange(const RawFile& from, qint64 position, qint64 length, const RawFile& to,
                        qint64 toPosition, ChunkTransform transform, QString* error) {
    const int in = from.handle();
    const int out = to.handle();
    qint64 done = transform == nullptr ? kernelCopy(in, position, length, out, toPosition) : 0;
    if (done == length)
        return RangeCopy::Copied;
    const auto buffer = std::make_unique<char[]>(static_cast<size_t>(std::min(ChunkSize, length - done)));
    while (done < length) {
        const qint64 want = std::min(ChunkSize, length - done);
        const qint64 got = preadFully(in, buffer.get(), want, position + done);
        if (got < 0) {
            setError(error);
            return RangeCopy::ReadFailed;
        }
        if (got < want)
            return RangeCopy::SourceEnded;
        if (transform != nullptr)
            transform(buffer.get(), got);
        if (!writeFully(out, buffer.get(), got, toPosition + done)) {
            setError(error);
            return RangeCopy::WriteFailed;
        }
        done += got;
    }
    return RangeCopy::Copied;
}

}  // namespace platform
