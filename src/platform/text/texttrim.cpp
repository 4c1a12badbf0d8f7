/*
 * Moves two indexes inwards past spaces; in a text of spaces alone they meet, leaving nothing.
 */
#include "platform/text/texttrim.h"

namespace platform {

QString trimSpaces(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

}  // namespace platform
