/*
 * Reads single entries of a word list through its offset table, and builds such a list in memory.
 * The constructor takes the file's size and entry count, and later reads are checked against these
 * two values. Reads go through readAt, which tests the bounds and keeps the byte count.
 */
#include "coursedata/dictionaryfiles/wordindexfile.h"

#include <limits>

#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "coursedata/logging.h"
#include "platform/files/winpath.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

namespace coursedata {

WordIndexFile::WordIndexFile(const QString& pathText) : file_(platform::resolvePath(pathText)) {
    // Unbuffered: every probe reads only the bytes it needs.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcCoursedata) << "word file not readable:" << pathText << file_.errorString();
        return;
    }
    size_ = file_.size();
    // Needs size_ set first, as readAt refuses what lies beyond it. A file under 4 bytes or a
    // negative count gives 0, and readEntry then refuses every n.
    count_ = std::max<qint32>(0, readSlot(1).value_or(0));
}

std::optional<QByteArray> WordIndexFile::readAt(qint64 position, qint64 count) {
    if (position < 0 || count < 0 || position + count > size_ || !file_.seek(position))
        return std::nullopt;
    QByteArray bytes = file_.read(count);
    // Counted before the length check, so a short read still shows in the total.
    bytesRead_ += bytes.size();
    if (bytes.size() != count)
        return std::nullopt;
    return bytes;
}

// Slot k (1-based) holds N for k = 1 and offset k - 1 after it.
std::optional<qint32> WordIndexFile::readSlot(qint64 slot) {
    const auto bytes = readAt((slot - 1) * 4, 4);
    if (!bytes)
        return std::nullopt;
    return platform::RecordReader(*bytes).readInt32();
}

std::optional<QString> WordIndexFile::readEntry(qint64 n) {
    if (!isOpen() || n < 1 || n > count_)
        return std::nullopt;
    ++entriesRead_;
    // Both offsets in one read: for n = 3, the 8 bytes from byte 12 hold offsets 3 and 4.
    const auto offsets = readAt(n * 4, 8);
    if (!offsets)
        return std::nullopt;
    platform::RecordReader in(*offsets);
    const qint64 start = in.readInt32();
    qint64 end = in.readInt32();
    // In a list with N offsets only, the second value read is really the first text bytes, hence
    // the test for a senseless end.
    if (n == count_ && (end < start || end > size_))
        end = size_;
    // A difference of 1 is the NUL alone; equal or reversed offsets also count as empty, not as
    // unreadable.
    if (end - start <= 1)
        return QString();
    const auto text = readAt(start, end - start - 1);
    if (!text)
        return std::nullopt;
    return bytesToText(*text);
}

QString readIndexedEntry(qint64 n, const QString& pathText) {
    WordIndexFile file(pathText);
    return file.readEntry(n).value_or(QString());
}

QByteArray buildWordIndexFile(const QStringList& entries) {
    const qint64 count = entries.size();
    QByteArray texts;
    std::vector<qint64> offsets;
    offsets.reserve(count + 1);
    // The entries "ab" and "c" give a text start of 4 + 4 * 3 = 16 and the offsets 16, 19 and 21.
    const qint64 textStart = 4 + 4 * (count + 1);
    for (const QString& entry : entries) {
        offsets.push_back(textStart + texts.size());
        texts += platform::encodeText(entry, DictionaryCodePage);
        texts += '\0';
    }
    offsets.push_back(textStart + texts.size());
    // The last offset is the largest, so this one test covers the narrowing of them all below.
    if (offsets.back() > std::numeric_limits<qint32>::max()) {
        qCWarning(lcCoursedata) << "word file of" << offsets.back() << "bytes is too large";
        return {};
    }
    platform::RecordWriter out;
    out.writeInt32(static_cast<qint32>(count));
    for (const qint64 offset : offsets)
        out.writeInt32(static_cast<qint32>(offset));
    out.writeBytes(texts);
    return out.data();
}

}  // namespace coursedata
