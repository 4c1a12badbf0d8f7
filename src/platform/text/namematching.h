#pragma once
#include <QString>

namespace platform {

// The one rule by which the program finds a file, a folder or an archive entry by its name.
//
// Letter case does not count (as caseFoldedKey), and neither does the form of the two letters
// that Persian text writes in two ways: the Persian yeh (U+06CC) and the Arabic yeh (U+064A),
// the Persian kaf (keheh, U+06A9) and the Arabic kaf (U+0643). A Windows-1256 field reads byte
// 0xED as the Persian yeh, while a file copied from Windows, or named on Linux, may hold the
// Arabic one; either way it is the same name.

// The key of a name under that rule: two names match exactly when their keys are equal.
QString nameMatchKey(const QString& name);

// The names match under that rule.
bool namesMatch(const QString& a, const QString& b);

// The name holds a letter of two forms (either yeh or either kaf).
bool holdsTwoFormLetter(const QString& name);

}  // namespace platform
