#pragma once
#include <QString>

namespace dictionary {

// A word made ready for the look-up (RemoveSignMain): "!" removed; with `trailingSign` a final
// "." is dropped and the other dots become spaces, else every "." goes; "," removed and "/"
// made a space; accented Latin letters made plain; with `trailingSign` a final ")" is dropped
// and every "(" becomes a space, else both brackets go; a double quote becomes "``".
QString removeSignMain(const QString& word, bool trailingSign);

// The key under which the search index holds a word (findaword): "." and "!" removed, "à",
// "ó" and "Å" made plain, "/" made a space, then upper-cased.
QString referenceKey(const QString& word);

}  // namespace dictionary
