#pragma once
#include <QString>

namespace core {
class PathManager;
}

namespace coursedata {

// `RoleLineRecording`: the name of the learner's recording of one dialogue line (of a page's
// sound or of a film): the sound file's name less its last four characters, "_", the line's start in ms,
// ".wav". Empty when that is no bare file name (a sound-file field holding a folder or ".."): no recording is
// kept for such a line.
QString roleLineRecordingName(const QString& soundFile, qint32 startMs);

// Where that recording lies: the learner's folder (the path manager's learner sounds). The
// sentence window stores it there and every reader looks there. Empty when the name is.
QString roleLineRecordingPath(const core::PathManager& paths, const QString& soundFile, qint32 startMs);

// The learner's recordings folder as a path text ending in a separator: the path the path
// manager gives for ".wav" less its last four characters.
QString learnerRecordingFolder(const core::PathManager& paths);

}  // namespace coursedata
