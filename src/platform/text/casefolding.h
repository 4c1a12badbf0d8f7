#pragma once
#include <QString>

namespace platform {

// The key under which a name is found without regard to case: two names have the same key
// exactly when QString::compare(..., Qt::CaseInsensitive) finds them equal. Each character
// (a surrogate pair as one) is case-folded on its own and a lone surrogate is kept as it is.
// QString::toCaseFolded cannot serve as such a key: it turns lone surrogates into U+FFFD, but
// only when some other character of the name changed, so "A\uDC00" and "a\uDC00" would get
// different keys, and "A\uDC00" the key of the different name "a\uFFFD".
QString caseFoldedKey(const QString& name);

}  // namespace platform
