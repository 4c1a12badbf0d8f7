#pragma once
#include <QString>

// The course's files as design mode reads them: unpacked, in the course data's own folders.
namespace democourse {

// Copies every file of `from` (not its sub-folders) into `to`, made if need be, replacing
// files of the same name; empty when all were copied, else what failed.
QString copyFiles(const QString& from, const QString& to);

// A book's loose files from `from` where the program looks for them in design mode, below the
// course data's folder `area` ("123.tzh"): page pictures (their names begin with the book
// code), HTML pages and sounds in the book's folder, note pictures, named after their unit
// alone, in "BMP" with the program's other pictures. Replaces files of the same name.
QString placeLoosePages(const QString& from, const QString& area, const QString& bookCode);

}  // namespace democourse
