// The dictionary's word files from outside: the pronounced-word list and its fallback list are
// searched for words, the wave-name file read, and the short dictionary's index and meanings
// looked up, as the dictionary and the page window's word look-ups do.
//
// Input: the word list ("ahd4c.ind"), its fallback ("ahd4.ind"), the short dictionary's index
// ("DataIdx.Far") and meanings ("DataDic.Far") as length-prefixed parts, the wave-name file
// ("ahd4cwav.ind") as the rest.
//
// Properties: a word list built from entries reads back the same entries; a sorted list finds
// each of its words.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "coursedata/dictionaryfiles/wordcompare.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "coursedata/dictionaryfiles/wordpronunciations.h"
#include "coursedata/persian/persianshaper.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/fuzzprogramstate.h"
#include "platform/files/winpath.h"

namespace {

using namespace coursedata;

// Entries read and words searched per input.
constexpr int MaxEntries = 8;

// Writes the file where the path manager sends its name; its native path.
QString placeFile(const char* name, bool fromCourseData, const QByteArray& bytes) {
    const QString native = platform::resolvePath(fuzzing::ProgramState::instance().paths().filePath(
        QString::fromLatin1(name), {.courseData = fromCourseData}));
    FUZZ_CHECK(!native.isEmpty());
    QDir().mkpath(QFileInfo(native).absolutePath());
    QFile file(native);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    return native;
}

// The first entries of a word list, as read.
QStringList entriesOf(const QString& path) {
    WordIndexFile file(path);
    QStringList entries;
    for (qint64 n = 1; n <= file.entryCount() && n <= MaxEntries; ++n) {
        const std::optional<QString> entry = file.readEntry(n);
        if (!entry)
            break;
        entries.append(*entry);
    }
    file.readEntry(file.entryCount());
    file.readEntry(file.entryCount() + qint64{1});
    file.readEntry(0);
    return entries;
}

void builtListsReadBack(const QStringList& entries) {
    const QString path = fuzzing::writeFile(QStringLiteral("built.ind"), buildWordIndexFile(entries));
    WordIndexFile built(path);
    FUZZ_CHECK(built.entryCount() == entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        FUZZ_CHECK(built.readEntry(i + 1) == entries[i]);

    // Sorted, without empty entries and without two that compare equal, every entry is found.
    QStringList sorted;
    for (const QString& entry : entries) {
        if (!entry.isEmpty())
            sorted.append(entry);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return compareWords(a, b, CompareMode::Binary) < 0; });
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const QString& a, const QString& b) {
                                 return compareWords(a, b, CompareMode::Binary) == 0;
                             }),
                 sorted.end());
    const QString sortedPath = fuzzing::writeFile(QStringLiteral("sorted.ind"), buildWordIndexFile(sorted));
    for (const QString& word : sorted) {
        const IndexedWordResult result =
            findIndexedWord(word, sortedPath, false, CompareMode::Binary, QString());
        FUZZ_CHECK(result.found);
        FUZZ_CHECK(
            compareWords(word, *WordIndexFile(sortedPath).readEntry(result.entry), CompareMode::Binary) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    const core::PathManager& paths = fuzzing::ProgramState::instance().paths();
    fuzzing::InputParts parts(data, size);
    const QString words = placeFile(WordPronunciations::WordFileName, true, parts.next());
    const QString fallback = placeFile(WordPronunciations::FallbackWordFileName, true, parts.next());
    placeFile(ShortMeanings::IndexFileName, false, parts.next());
    placeFile(ShortMeanings::MeaningFileName, false, parts.next());
    const QString waveNames = placeFile(WordPronunciations::WaveNameFileName, true, parts.rest());

    const QStringList entries = entriesOf(words);
    entriesOf(fallback);
    QStringList searched = entries;
    searched << QStringLiteral("HELLO") << QStringLiteral("zz`top") << QString();
    for (const QString& word : searched) {
        for (const CompareMode mode : {CompareMode::Binary, CompareMode::Text})
            findIndexedWord(word, words, true, mode, fallback);
    }

    QString extractedName;
    const WordPronunciations pronunciations(
        paths, [&](const QString& entryName, const QString&, const QString&, const QString&, bool) {
            extractedName = entryName;
            return QString();
        });
    for (const QString& word : searched.mid(0, MaxEntries)) {
        pronunciations.playWordPronunciation(word, false, QStringLiteral("D"), {});
        readWaveNameRecord(waveNames, pronunciations.findPronouncedWord(word));
    }

    const PersianCharTable table;
    const PersianShaper shaper(table);
    const ShortMeanings meanings(paths, shaper);
    QFile index(platform::resolvePath(paths.filePath(QString::fromLatin1(ShortMeanings::IndexFileName))));
    if (index.open(QIODevice::ReadOnly)) {
        for (qint64 record = 1; record <= MaxEntries; ++record) {
            const std::optional<DictionaryIndexEntry> entry = readDictionaryIndexEntry(index, record);
            if (!entry)
                break;
            qint32 found = 0;
            meanings.getShortMeaning(entry->word, found);
        }
    }
    qint32 found = 0;
    meanings.getShortMeaning(QStringLiteral("HELLO"), found);

    builtListsReadBack(entries);
    return 0;
}
