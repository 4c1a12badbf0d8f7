#pragma once
#include <QString>

// File and folder tests and the system's shared data folder. Paths are the program's
// path texts; each routine resolves its path (platform::resolvePath) before touching the
// file system. None of them raises or leaves an error behind: failures answer false or an
// empty result.
namespace core {

// True when the file can be opened for reading. Surrounding double quotes and one trailing
// separator are removed first; a folder is not a file.
bool fileExists(const QString& path);

// True when the folder exists.
bool folderExists(const QString& path);

// The system's shared data folder, "/usr/share/"; its "fonts" folder holds the installed
// fonts, as the Windows folder's "Fonts" folder did.
QString getWindowsFolder();

// True when the file's wave format tag (the little-endian 16-bit value at byte offset 20 of
// a canonical header) is 1, plain PCM. False when it is not or the file cannot be read.
bool isPcmWaveFile(const QString& path);

}  // namespace core
