#pragma once
#include <QString>

namespace coursedata {

// The subtitle file of a movie (Module1.GetSubtitleFileName): the code of the book open
// (`bookCode`), the movie's file name without its first two characters (the book code it was
// made for) and without its extension, then ".tit". "" when the path holds no "\".
QString getSubtitleFileName(const QString& bookCode, const QString& moviePath);

}  // namespace coursedata
