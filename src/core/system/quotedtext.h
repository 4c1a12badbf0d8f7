#pragma once
#include <QString>

// Texts with double quotes in them: quoted paths and command lines, and the comma-separated
// lines of the program's list files.
namespace core {

// The trimmed path, without its first and last character when both are double quotes.
QString stripQuotes(const QString& path);

// The text up to its first NUL character (fixed-size buffers filled by the system).
QString cutAtNul(const QString& text);

// The next field of a comma-separated line, from `position` (0-based), which moves past
// the field's comma (or to the end of the line). Spaces before a field are skipped; a
// quoted field is taken between its quotes and must be followed by a comma or the end; an
// unquoted field runs to the next comma. The field comes back trimmed. `error` is set for an
// empty field or a bad quote, and cleared otherwise.
QString nextCommaField(const QString& line, qsizetype& position, bool& error);

}  // namespace core
