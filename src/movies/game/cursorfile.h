#pragma once
#include <QCursor>
#include <QString>
#include <optional>

namespace movies {

// A Windows cursor file (".cur") as a mouse pointer: the picture through Qt's ICO image
// plugin (a cursor file is an icon file of type 2) and the hot spot from its first entry. None
// when the file is missing or no picture can be read from it.
std::optional<QCursor> readCursorFile(const QString& nativePath);

}  // namespace movies
