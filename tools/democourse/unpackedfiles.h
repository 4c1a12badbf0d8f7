#pragma once
#include <QString>

// The course's files as design mode reads them: unpacked, in the course data's own folders.
namespace democourse {

// Copies every file of `from` (not its sub-folders) into `to`, made if need be, replacing
// files of the same name; empty when all were copied, else what failed.
QString copyFiles(const QString& from, const QString& to);

}  // namespace democourse
