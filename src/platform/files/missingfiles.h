#pragma once
#include <QString>

namespace platform {

// A file the program goes on without when it is missing (a course's mouse pointer, a
// recording template, the Persian shaping table) is looked up again at every use; its absence
// is worth one line in the log, not one per look-up. True the first time `path` is noted in
// this run, false after that.
bool firstNoteOfMissingFile(const QString& path);

}  // namespace platform
