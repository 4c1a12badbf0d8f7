#pragma once
#include <QString>

namespace platform {
class ProgramFonts;
}

namespace core {

class MessageBoxes;

// Start-up error codes and what each shows.
namespace startuperror {
constexpr qint16 LibraryMissing = -1001;  // plain box "File Not Found:" + text
constexpr qint16 FileMissing = -1002;  // program box "File Not Found:" + text
constexpr qint16 FontsNotLoaded = -1003;  // program box "Can't Load Font Files"
}  // namespace startuperror

// Shows the report of a start-up error code; always false. Other codes show nothing. The plain
// box of -1001 carries the program's title, as the system box of the Windows program did.
bool reportStartupError(MessageBoxes& messages, qint16 code, const QString& text);

// The report of a missing edition resource library (-1001): its file name, then where on this
// machine it was looked for, so that whoever installs the course knows where to put it.
void reportMissingResourceLibrary(MessageBoxes& messages, const QString& fileName, const QString& lookedFor);

// What the start-up says while the hard-disk copy of the course is not where its setting
// points: where on this machine the course data was looked for, the setting that names the
// folder, and what the learner can do (the answer buttons are OK and Cancel, as at the disc
// prompt).
QString courseNotFoundText(const QString& lookedFor, const QString& settingName);

// Shows a trace text, only when both the debug and the trace switch are on.
void traceMessage(MessageBoxes& messages, const QString& text);

// Adds a program font file for this run; the number of fonts added (0 when none).
// A file missing at its path is looked for in the system's font folder by its name.
int loadProgramFont(platform::ProgramFonts& fonts, const QString& pathText);

}  // namespace core
