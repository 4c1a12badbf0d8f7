/*
 * Copies byte ranges between files inside the kernel, manages a file's cached pages and counts the
 * process's read calls. A single copy is a list of one range, so both copy functions share one
 * path and one clean-up. For cold reads a caller first writes a new file out with syncFile, then
 * drops its pages before each read.
 */
#include "common/kernelio.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <cstring>

namespace benchsupport {
namespace {

// The kernel's count of this process's read calls; -1 when it keeps none.
std::int64_t syscallReads() {
    std::FILE* io = std::fopen("/proc/self/io", "r");
    if (io == nullptr)
        return -1;
    char line[128];
    long long reads = -1;
    while (std::fgets(line, sizeof line, io) != nullptr)
        if (std::sscanf(line, "syscr: %lld", &reads) == 1)
            break;
    std::fclose(io);
    return reads;
}

int openNative(const QString& nativePath, int flags) {
    return ::open(QFile::encodeName(nativePath).constData(), flags | O_CLOEXEC);
}

}  // namespace

void syncFile(const QString& nativePath) {
    const int fd = openNative(nativePath, O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void dropFromPageCache(const QString& nativePath) {
    const int fd = openNative(nativePath, O_RDONLY);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

bool kernelCopy(const char* from, std::int64_t offset, std::int64_t size, const char* to) {
    return kernelCopyRanges(from, {{offset, size, 0}}, to);
}

bool kernelCopyRanges(const char* from, const std::vector<CopyRange>& ranges, const char* to) {
    ::unlink(to);
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    const int out = ::open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = in >= 0 && out >= 0;
    for (const CopyRange& range : ranges) {
        loff_t at = range.from;
        loff_t written = range.to;
        // The kernel may copy less than asked and advances both offsets itself, so the next pass
        // carries on from there. A result of 0 means the source ended early; it counts as failure
        // and ends the loop.
        for (std::int64_t left = range.size; ok && left > 0;) {
            const ssize_t copied = ::copy_file_range(in, &at, out, &written, static_cast<size_t>(left), 0);
            ok = copied > 0;
            left -= copied;
        }
    }
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    return ok;
}

ReadCounter::ReadCounter() : start_(syscallReads()) {}

// With 100 reads at the start, the constructor's own makes 101 and ten of the work's make 111: 111
// - 100 - 1 = 10.
std::int64_t ReadCounter::readCalls() const {
    // The counter's own read of /proc/self/io is not the work's.
    return syscallReads() - start_ - 1;
}

}  // namespace benchsupport
