#pragma once
#include <QString>

namespace platform {

// The text without its leading and trailing spaces, and nothing else: the program's Trim,
// which leaves tabs and line breaks alone (QString::trimmed takes them too).
QString trimSpaces(const QString& text);

}  // namespace platform
