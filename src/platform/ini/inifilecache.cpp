/*
 * Keeps parsed INI documents in one shared, mutex-guarded table and reads a file again when its
 * stamp differs or had not settled. A call compares the path's current stamp with the kept one; on
 * a mismatch it reads the bytes, parses them only if they differ, and stores the stamp of that
 * read. Callers get copies, so their edits do not reach the table.
 */
#include "platform/ini/inifilecache.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <cerrno>

#include "platform/files/filestamp.h"

namespace platform {
namespace {

// A program reads a handful of INI files; past this the kept documents start afresh.
constexpr qsizetype kMaxFiles = 32;

struct KeptDocument {
    FileStamp stamp;
    bool settled = false;  // read after the stamp's times had settled: see readIniDocument
    QByteArray bytes;
    IniDocument document;
};

// Missing becomes an empty document, Unreadable becomes none.
enum class ReadResult { Read, Missing, Unreadable };

struct FileRead {
    ReadResult result = ReadResult::Unreadable;
    FileStamp stamp;
    qint64 startedAt = 0;
    QByteArray bytes;
};

// The whole file with the stamp of what was read, taken before reading it.
FileRead readWholeFile(const QString& nativePath) {
    FileRead read;
    const int descriptor = ::open(QFile::encodeName(nativePath).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        read.result = errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
        return read;
    }
    const auto stamp = stampOfOpenFile(descriptor);
    // A folder can be opened for reading too; it is skipped here and stays Unreadable.
    if (stamp && !stamp->isFolder()) {
        read.stamp = *stamp;
        read.startedAt = nowNs();
        // The spare byte lets the end be seen without growing: for 100 bytes the buffer is 101,
        // the first read fills 100 and the next gets 0.
        read.bytes.resize(qMax<qint64>(stamp->size, 0) + 1);
        qsizetype filled = 0;
        for (;;) {
            // Room must remain before each read, since a request for 0 bytes returns 0 and would
            // pass for the end of the file.
            if (filled == read.bytes.size())
                read.bytes.resize(read.bytes.size() * 2);
            const ssize_t got = ::read(descriptor, read.bytes.data() + filled, size_t(read.bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                read.result = got == 0 ? ReadResult::Read : ReadResult::Unreadable;
                break;
            }
            filled += got;
        }
        read.bytes.truncate(filled);
    }
    ::close(descriptor);
    return read;
}

IniDocument parse(const QByteArray& bytes, IniEncoding encoding) {
    switch (encoding) {
    case IniEncoding::Windows1252: return IniDocument::parse(decodeText(bytes, CodePage::Windows1252));
    case IniEncoding::Windows1256: return IniDocument::parse(decodeText(bytes, CodePage::Windows1256));
    case IniEncoding::Utf8: break;
    }
    return IniDocument::parse(QString::fromUtf8(bytes));
}

class IniFileCache {
public:
    std::optional<IniDocument> read(const QString& nativePath, IniEncoding encoding) {
        // The encoding is part of the key, as the same bytes give different text in each; one file
        // may hold two entries.
        const QString key = QString::number(int(encoding)) + u':' + nativePath;
        QMutexLocker lock(&mutex_);
        const auto current = stampOf(nativePath);
        auto kept = kept_.find(key);
        if (current && kept != kept_.end() && kept->settled && kept->stamp == *current)
            return kept->document;

        FileRead read = readWholeFile(nativePath);
        if (read.result != ReadResult::Read) {
            // This leaves `kept` unusable, so both paths below return without touching it.
            kept_.remove(key);
            if (read.result == ReadResult::Missing)
                return IniDocument();
            return std::nullopt;
        }
        if (kept == kept_.end()) {
            // Clearing is done before the insert, and only for a new key: the 33rd entry empties
            // the table and becomes its first.
            if (kept_.size() >= kMaxFiles)
                kept_.clear();
            kept = kept_.insert(key, KeptDocument());
        }
        // A new entry's null bytes equal those of an empty file, so the null test makes sure it is
        // parsed once.
        if (kept->bytes != read.bytes || kept->bytes.isNull()) {
            kept->document = parse(read.bytes, encoding);
            kept->bytes = read.bytes;
        }
        // The stamp comes from the opened file, not from `current`: the path may have come to name
        // another file in between.
        kept->stamp = read.stamp;
        kept->settled = read.stamp.settledAt(read.startedAt);
        return kept->document;
    }

private:
    QMutex mutex_;
    QHash<QString, KeptDocument> kept_;
};

IniFileCache& cache() {
    static IniFileCache shared;
    return shared;
}

}  // namespace

// Never gives Utf8; a caller that wants it names it itself.
IniEncoding iniEncodingOf(CodePage codePage) {
    return codePage == CodePage::Windows1256 ? IniEncoding::Windows1256 : IniEncoding::Windows1252;
}

std::optional<IniDocument> readIniDocument(const QString& nativePath, IniEncoding encoding) {
    if (nativePath.isEmpty())
        return std::nullopt;
    return cache().read(nativePath, encoding);
}

}  // namespace platform
