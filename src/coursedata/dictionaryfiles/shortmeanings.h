#pragma once
#include <QString>

class QFile;

namespace core {
class PathManager;
}

namespace coursedata {

class PersianShaper;

// The short Persian meanings of English words: "DataIdx.Far" (sorted DictionaryIndexEntry
// records) pointing into "DataDic.Far", both in the "Far" folder of the program's "Res" area.
// Every call opens the files and closes them again.
class ShortMeanings {
public:
    static constexpr const char* IndexFileName = "DataIdx.Far";
    static constexpr const char* MeaningFileName = "DataDic.Far";
    static constexpr int MaxMeaningBytes = 32767;

    // The not-found message in logical order; getShortMeaning returns it shaped for "Tarkib".
    static QString notFoundText();

    ShortMeanings(const core::PathManager& paths, const PersianShaper& shaper);

    // The word's record number in "DataIdx.Far", or -1 (Module1.FindDictionaryEntry).
    qint32 findDictionaryEntry(const QString& word) const;

    // The word's short meaning as stored (at most 32767 bytes), or the not-found message shaped
    // for the legacy font "Tarkib"; `record` gets the record number or -1
    // (Module1.GetShortMeaning).
    QString getShortMeaning(const QString& word, qint32& record) const;

private:
    QString filePath(const char* fileName) const;
    QString readMeaning(QFile& index, qint32 record) const;

    const core::PathManager& paths_;
    const PersianShaper& shaper_;
};

}  // namespace coursedata
