#include "coursedata/dictionaryfiles/shortmeanings.h"

#include <QFile>

#include "core/paths/pathmanager.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "coursedata/logging.h"
#include "coursedata/persian/persianshaper.h"
#include "platform/files/winpath.h"

namespace coursedata {
namespace {

std::optional<DictionaryIndexEntry> readIndexRecord(QFile& index, qint64 record) {
    if (!index.seek((record - 1) * DictionaryIndexEntry::RecordSize))
        return std::nullopt;
    const QByteArray bytes = index.read(DictionaryIndexEntry::RecordSize);
    if (bytes.size() != DictionaryIndexEntry::RecordSize)
        return std::nullopt;
    return decodeDictionaryIndexEntry(bytes);
}

}  // namespace

QString ShortMeanings::notFoundText() {
    // "meaning not found"
    return QStringLiteral(u"\u0645\u0639\u0646\u064A \u064A\u0627\u0641\u062A \u0646\u0634\u062F");
}

ShortMeanings::ShortMeanings(const core::PathManager& paths, const PersianShaper& shaper)
    : paths_(paths), shaper_(shaper) {
}

qint32 ShortMeanings::findDictionaryEntry(const QString& word) const {
    return coursedata::findDictionaryEntry(word,
                                           paths_.pathmanager(QString::fromLatin1(IndexFileName), false));
}

QString ShortMeanings::getShortMeaning(const QString& word, qint32& record) const {
    record = findDictionaryEntry(word);
    if (record < 0)
        return shaper_.convertPersianText(notFoundText(), QStringLiteral("Tarkib"), true);
    return readMeaning(record);
}

// The meaning of a record runs up to the next record's position; the last record's up to,
// not including, the last byte of "DataDic.Far".
QString ShortMeanings::readMeaning(qint32 record) const {
    QFile index(platform::resolvePath(paths_.pathmanager(QString::fromLatin1(IndexFileName), false)));
    QFile meanings(platform::resolvePath(paths_.pathmanager(QString::fromLatin1(MeaningFileName), false)));
    if (!index.open(QIODevice::ReadOnly) || !meanings.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "short dictionary not readable:" << index.fileName()
                                << meanings.fileName();
        return {};
    }
    const std::optional<DictionaryIndexEntry> entry = readIndexRecord(index, record);
    if (!entry)
        return {};
    const qint64 count = index.size() / DictionaryIndexEntry::RecordSize;
    qint64 end = meanings.size();
    if (record < count) {
        const std::optional<DictionaryIndexEntry> next = readIndexRecord(index, record + qint64{1});
        if (!next)
            return {};
        end = next->position;
    }
    const qint64 length = std::min<qint64>(end - entry->position, MaxMeaningBytes);
    if (entry->position < 1 || length <= 0 || !meanings.seek(entry->position - 1))
        return {};
    return bytesToText(meanings.read(length));
}

}  // namespace coursedata
