#pragma once
#include "coursedata/persian/persianchartable.h"

namespace coursedata {

// What the shaping rules need to know of one character (a Windows-1256 byte).
struct PersianCharClass {
    bool separator = false;  // in `Separators`, or a Latin letter or digit
    bool latin = false;      // codes 48-57, 65-90, 97-122
    bool joins = false;      // in `PrecedingJoiners`
    bool rightOnly = false;  // in `RightOnlyJoiners`
    bool dual = false;       // in `DualJoiners`
};

// A character in one of the three joiner sets is a letter and nothing else; any other
// character is tested for the separators and then for Latin.
PersianCharClass classifyPersianChar(const PersianCharTable& table, char c);

bool isLatinLetterOrDigit(char c);

}  // namespace coursedata
