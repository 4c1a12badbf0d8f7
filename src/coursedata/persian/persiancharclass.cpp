/*
 * Sorts one Windows-1256 byte into the classes that shaping decides by, using the table's letter
 * sets and fixed ASCII ranges.
 */
#include "coursedata/persian/persiancharclass.h"

namespace coursedata {

bool isLatinLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

PersianCharClass classifyPersianChar(const PersianCharTable& table, char c) {
    PersianCharClass k;
    k.joins = table.precedingJoiners.contains(c);
    k.rightOnly = table.rightOnlyJoiners.contains(c);
    k.dual = table.dualJoiners.contains(c);
    // A joiner skips these tests, so listing it in `separators` too changes nothing.
    if (!k.joins && !k.rightOnly && !k.dual) {
        k.latin = isLatinLetterOrDigit(c);
        k.separator = table.separators.contains(c) || k.latin;
    }
    return k;
}

}  // namespace coursedata
