#pragma once
#include <QString>

#include "coursedata/dictionaryfiles/wordcompare.h"

namespace coursedata {

struct IndexedWordResult {
    // The entry equal to the word when `found`; otherwise the last entry probed, near where
    // the word would stand (the dictionary window scrolls its list there). 0 when the file
    // holds no entries.
    qint32 entry = 0;
    bool found = false;
    bool wentLeft = false;  // the last step of the search went to the lower half
    int entriesRead = 0;    // entries read from the searched file
    qint64 fallbackBytesRead = 0;  // bytes read from the fallback file (at most about 64 KB)
};

// Bisection over a word file whose entries are sorted in `mode` (Module1.FindIndexedWord).
// The word must already be in the form of the file's entries; with `upperCase` each entry is
// upper-cased before comparing. An empty entry met on the way is replaced, for the comparison,
// by the nearest earlier non-empty entry of `fallbackPathText` ("ahd4.ind"); when there is
// none within the search's 64 KB of fallback reading, it stays empty. A missing file or an unreadable entry leaves the last text read in
// place, so nothing is found.
IndexedWordResult findIndexedWord(const QString& word, const QString& pathText, bool upperCase,
                                  CompareMode mode, const QString& fallbackPathText);

}  // namespace coursedata
