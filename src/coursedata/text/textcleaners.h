#pragma once
#include <QString>

// Cleaners that prepare sentences for comparison: recognised phrases, pronunciation practice,
// grammar files and role-play lines. Each removes its strings one after the other, one
// left-to-right pass per string.
namespace coursedata {

// Removes line feeds, carriage returns, "(", ")" and "/"; the argument holds the result too.
QString removeBracketsAndSlashes(QString& text);

// Removes line feeds, carriage returns, "(", ")" and double quotes; the argument holds the
// result too.
QString removeBracketsAndQuotes(QString& text);

// "-" and "/" become spaces; runs of four, then three, then two spaces become one; double
// quotes become spaces; "..." is removed. Single passes: spaces made from quotes stay.
QString normalizeSpaces(const QString& text);

}  // namespace coursedata
