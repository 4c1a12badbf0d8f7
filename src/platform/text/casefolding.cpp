/*
 * Folds a name one code point at a time, joining surrogate pairs first; a lone surrogate takes the
 * single-unit branch.
 */
#include "platform/text/casefolding.h"

namespace platform {

QString caseFoldedKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            key.append(QChar::fromUcs4(QChar::toCaseFolded(QChar::surrogateToUcs4(c, name[i + 1]))));
            // Skips the low half, already folded with its high half.
            ++i;
        } else {
            key += QChar(QChar::toCaseFolded(c.unicode()));
        }
    }
    return key;
}

}  // namespace platform
