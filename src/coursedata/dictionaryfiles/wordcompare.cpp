/*
 * Orders a searched text against a word-file entry, by code units or by Persian collation.
 */
#include "coursedata/dictionaryfiles/wordcompare.h"

namespace coursedata {
namespace {

QString withHyphens(QString text) {
    return text.replace(u'`', u'-');
}

// Both comparisons below promise only the sign of their result, so 7 becomes 1 and -3 becomes -1.
int sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

}  // namespace

WordComparer::WordComparer(CompareMode mode)
    : mode_(mode), collator_(QLocale(QLocale::Persian, QLocale::Iran)) {
    // Affects the Text mode alone; in Binary "a" and "A" stay different.
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int WordComparer::compareWords(const QString& text, const QString& entry) const {
    const QString a = withHyphens(text);
    const QString b = withHyphens(entry);
    if (mode_ == CompareMode::Binary)
        return sign(QString::compare(a, b, Qt::CaseSensitive));
    return sign(collator_.compare(a, b));
}

int compareWords(const QString& text, const QString& entry, CompareMode mode) {
    return WordComparer(mode).compareWords(text, entry);
}

}  // namespace coursedata
