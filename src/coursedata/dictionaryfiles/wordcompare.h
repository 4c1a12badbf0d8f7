#pragma once
#include <QCollator>
#include <QString>

namespace coursedata {

// How word-file entries are compared (the program's binary and text comparisons).
enum class CompareMode {
    Binary = 0,  // code unit by code unit
    Text = 1,    // case-insensitive, in the collation of the Persian system the data was made on
};

// Compares a searched text with an entry after turning every "`" into "-" in both: -1, 0 or 1
// (Module1.CompareWords). One object serves a whole search, so the collator is made once.
class WordComparer {
public:
    explicit WordComparer(CompareMode mode);

    int compareWords(const QString& text, const QString& entry) const;

private:
    CompareMode mode_;
    QCollator collator_;
};

// A single comparison (Module1.CompareWords).
int compareWords(const QString& text, const QString& entry, CompareMode mode);

}  // namespace coursedata
