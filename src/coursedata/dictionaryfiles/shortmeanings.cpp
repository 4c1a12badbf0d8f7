#include "coursedata/dictionaryfiles/shortmeanings.h"

#include <QFile>
#include <algorithm>

#include "core/paths/pathmanager.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "coursedata/logging.h"
#include "coursedata/persian/persianshaper.h"
#include "platform/files/fileranges.h"
#include "platform/files/winpath.h"

namespace coursedata {

QString ShortMeanings::notFoundText() {
    // "meaning not found"
    return QStringLiteral(u"\u0645\u0639\u0646\u06CC \u06CC\u0627\u0641\u062A \u0646\u0634\u062F");
}

ShortMeanings::ShortMeanings(const core::PathManager& paths, const PersianShaper& shaper)
    : paths_(paths), shaper_(shaper) {
}

QString ShortMeanings::filePath(const char* fileName) const {
    return platform::resolvePath(paths_.filePath(QString::fromLatin1(fileName)));
}

qint32 ShortMeanings::findDictionaryEntry(const QString& word) const {
    return coursedata::findDictionaryEntry(word, paths_.filePath(QString::fromLatin1(IndexFileName)));
}

// One opening of the index serves the search and the meaning's bounds.
QString ShortMeanings::getShortMeaning(const QString& word, qint32& record) const {
    QFile index(filePath(IndexFileName));
    const bool open = index.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    record = open ? coursedata::findDictionaryEntry(word, index) : -1;
    if (record < 0)
        return shaper_.convertPersianText(notFoundText(), QStringLiteral("Tarkib"), true);
    return readMeaning(index, record);
}

// The meaning of a record runs up to the next record's position; the last record's up to,
// not including, the last byte of "DataDic.Far".
QString ShortMeanings::readMeaning(QFile& index, qint32 record) const {
    QFile meanings(filePath(MeaningFileName));
    if (!meanings.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCWarning(lcCoursedata) << "short dictionary not readable:" << meanings.fileName();
        return {};
    }
    const std::optional<DictionaryIndexEntry> entry = readDictionaryIndexEntry(index, record);
    if (!entry)
        return {};
    const qint64 count = index.size() / DictionaryIndexEntry::RecordSize;
    qint64 end = meanings.size();
    if (record < count) {
        const std::optional<DictionaryIndexEntry> next = readDictionaryIndexEntry(index, record + qint64{1});
        if (!next)
            return {};
        end = next->position;
    }
    // One positioned read; a meaning that runs past the file's end gives what the file holds.
    const qint64 start = qint64{entry->position} - 1;
    const qint64 length =
        std::min({end - entry->position, qint64{MaxMeaningBytes}, meanings.size() - start});
    if (start < 0 || length <= 0)
        return {};
    const std::optional<QByteArray> bytes = platform::readFileRange(meanings, start, length);
    return bytes ? bytesToText(*bytes) : QString();
}

}  // namespace coursedata
