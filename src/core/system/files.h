#pragma once
#include <QString>
#include <optional>

// File and folder tests, the well-known folders and temp files. Paths are the program's
// path texts; each routine resolves its path (platform::resolvePath) before touching the
// file system. None of them raises or leaves an error behind: failures answer false or an
// empty result.
namespace core {

// True when the file can be opened for reading. Surrounding double quotes and one trailing
// separator are removed first; a folder is not a file.
bool fileExists(const QString& path);

// True when the file can be opened for writing; a missing file is created. An existing
// file keeps its contents.
bool isFileWritable(const QString& path);

// True when the folder exists.
bool folderExists(const QString& path);

// Creates every missing folder of the path. False (and a log line) when a folder could not
// be made.
bool makeFolderPath(const QString& path);

// The system's shared data folder, "/usr/share/"; its "fonts" folder holds the installed
// fonts, as the Windows folder's "Fonts" folder did.
QString getWindowsFolder();

// There is no Windows system folder here: always the empty text, the answer the program
// already took as "no such folder".
QString getSystemFolder();

// The per-user application-data folder of the program (ends in "/").
QString getAppDataFolder();

// This run's private temp folder (ends in "/"). Never a shared folder.
QString getTempFolderFromEnvironment();

// A temp file name in `folder` (this run's temp folder when empty): the first three
// characters of `prefix`, `unique` in hexadecimal (its low 16 bits) and ".TMP". With
// `unique` 0 a free number is chosen and the file is created empty, so the name is ours;
// otherwise only the name is made. False when no file could be created.
bool getTempFileName(const QString& folder, const QString& prefix, quint32 unique, QString& name);

// A new file in this run's temp folder named by eight random digits and "." + extension,
// holding the line "This is a Temp file". An existing file is never touched. The file's
// path, or an empty text when no file could be made.
QString createTempFile(const QString& extension);

// The file's real path here (the long form of Windows); nothing when it does not exist.
std::optional<QString> getLongPath(const QString& path);

// Linux has no short (8.3) names: the long form, nothing when the file does not exist.
std::optional<QString> getShortPath(const QString& path);

// True when the file's wave format tag (the little-endian 16-bit value at byte offset 20 of
// a canonical header) is 1, plain PCM. False when it is not or the file cannot be read.
bool isPcmWaveFile(const QString& path);

}  // namespace core
