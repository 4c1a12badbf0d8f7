#include "core/text/quotedtext.h"

namespace core {
namespace {

constexpr QChar quote = u'"';

}  // namespace

QString stripQuotes(const QString& path) {
    const QString trimmed = path.trimmed();
    // Two characters at least: a lone quote is both first and last, with nothing between.
    if (trimmed.size() >= 2 && trimmed.front() == quote && trimmed.back() == quote)
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

QString cutAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

}  // namespace core
