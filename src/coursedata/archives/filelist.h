#pragma once
#include <QString>
#include <QStringList>

namespace coursedata {

// The names of the files in a folder that match a pattern list such as "*.jpg;*.wav" ("*" any
// run of characters, "?" one character, matched without regard to case), in alphabetical
// order without regard to case: what the workbench's file list shows.
QStringList listFiles(const QString& nativeFolder, const QString& pattern);

}  // namespace coursedata
