#pragma once
// What the kernel does and counts for a benchmark's baselines: copies, the page cache, reads.
#include <QString>
#include <cstdint>
#include <vector>

namespace benchsupport {

// Writes the file's pages to disk, so that dropFromPageCache can drop them (dirty pages stay).
void syncFile(const QString& nativePath);
// Drops the file's pages from the page cache (posix_fadvise DONTNEED): the next read comes
// from the disk.
void dropFromPageCache(const QString& nativePath);

// `size` bytes of `from` at `offset` copied by the kernel (copy_file_range) into a new file
// `to`, an old one deleted first. False when a step fails.
bool kernelCopy(const char* from, std::int64_t offset, std::int64_t size, const char* to);

// `size` bytes of the source at `from`, written at `to` of the output.
struct CopyRange {
    std::int64_t from;
    std::int64_t size;
    std::int64_t to;
};

// The ranges copied by the kernel (one copy_file_range each, in the order given) from `from`
// into a new file `to`, an old one deleted first. False when a step fails.
bool kernelCopyRanges(const char* from, const std::vector<CopyRange>& ranges, const char* to);

// The read calls (read, pread, readv ...) this process made since the counter was made, as
// the kernel counts them (/proc/self/io): a look-up's reads without tracing it.
class ReadCounter {
public:
    ReadCounter();
    std::int64_t readCalls() const;

private:
    std::int64_t start_;
};

}  // namespace benchsupport
