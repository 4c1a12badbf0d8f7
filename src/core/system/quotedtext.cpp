/*
 * Strips quotes, cuts text at a NUL and splits comma-separated lines. A caller reads a line by
 * calling nextCommaField repeatedly with the same position variable, stopping when it reaches the
 * line's size, since a further call reports an empty field as an error.
 */
#include "core/system/quotedtext.h"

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

QString nextCommaField(const QString& line, qsizetype& position, bool& error) {
    error = false;
    qsizetype pos = std::max<qsizetype>(position, 0);
    while (pos < line.size() && line[pos] == u' ')
        ++pos;

    QString field;
    if (pos < line.size() && line[pos] == quote) {
        // A comma between the quotes belongs to the field: from "a,b",c the first call takes a,b
        // and leaves the position at c.
        const qsizetype close = line.indexOf(quote, pos + 1);
        if (close < 0) {
            error = true;
            position = line.size();
            return line.mid(pos + 1).trimmed();
        }
        field = line.mid(pos + 1, close - pos - 1);
        pos = close + 1;
        // Text between the closing quote and the comma is an error, but the field is still
        // returned and the position still moves on.
        if (pos < line.size() && line[pos] != u',')
            error = true;
        const qsizetype comma = line.indexOf(u',', pos);
        position = comma < 0 ? line.size() : comma + 1;
    } else {
        const qsizetype comma = line.indexOf(u',', pos);
        field = comma < 0 ? line.mid(pos) : line.mid(pos, comma - pos);
        position = comma < 0 ? line.size() : comma + 1;
    }
    field = field.trimmed();
    if (field.isEmpty())
        error = true;
    return field;
}

}  // namespace core
