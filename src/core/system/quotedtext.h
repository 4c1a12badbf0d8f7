#pragma once
#include <QString>
#include <QVariant>

// Texts with double quotes in them: quoted paths and command lines, and the comma-separated
// lines of the program's list files.
namespace core {

// The trimmed path, without its first and last character when both are double quotes.
QString stripQuotes(const QString& path);

// Trims the text, then drops one leading and one trailing double quote, each on its own.
void trimQuotes(QString& text);

// The text (trimmed unless `trim` is false) in double quotes. Unless `always` is set, a text
// that already starts and ends with a double quote is returned as it is.
QString quoteText(const QString& text, bool always = false, bool trim = true);

// The text up to its first NUL character (fixed-size buffers filled by the system).
QString cutAtNul(const QString& text);

// The position (0-based) of `sought` in `text` from `start`, looking past the one
// double-quoted section that holds the first match. -1 when there is no match, when the
// match lies in a quoted section that never closes, or when another quoted section opens
// before the next match.
qsizetype findOutsideQuotes(qsizetype start, const QString& text, const QString& sought,
                            Qt::CaseSensitivity compare = Qt::CaseSensitive);

// The next field of a comma-separated line, from `position` (0-based), which moves past
// the field's comma (or to the end of the line). Spaces before a field are skipped; a
// quoted field is taken between its quotes and must be followed by a comma or the end; an
// unquoted field runs to the next comma. The field comes back trimmed. `error` is set for an
// empty field or a bad quote, and cleared otherwise.
QString nextCommaField(const QString& line, qsizetype& position, bool& error);

// The text as a general-purpose value of the text type.
QVariant textAsValue(const QString& text);

}  // namespace core
