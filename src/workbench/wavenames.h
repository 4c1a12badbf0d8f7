#pragma once
#include <QString>

// The name rules of the workbench's wave renames.
namespace workbench {

// `w.ChangeWaveFileName`: the part of the name before its first "_" followed by ".wav"; the
// name unchanged when it holds no "_".
QString changeWaveFileName(const QString& name);

// `w.ChangeWaveFileNameAdd1toLeft`: "1" + the name when its first two characters are "TO" in
// any case; else the name.
QString changeWaveFileNameAdd1toLeft(const QString& name);

}  // namespace workbench
