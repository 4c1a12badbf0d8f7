#pragma once
#include <QString>

namespace dictionary {

// The content filter of editions that set FilterContent: words the dictionary does not look up,
// and an entry it lists under another name. One table serves both.

// True when the filter is on and the word, compared whole and untrimmed, is one the dictionary
// does not look up (IsInvalidDicEntry).
bool isInvalidDicEntry(const QString& word, bool filterContent);

// True when the filter is on and the pop-up dictionary's word box holds exactly, in the same
// case, a word the box does not keep.
bool clearsWordBox(const QString& text, bool filterContent);

// An entry of the list as shown: with the filter on, an entry listed under another name shows
// that name; every other entry shows as it is.
QString displayedEntry(const QString& entry, bool filterContent);

}  // namespace dictionary
