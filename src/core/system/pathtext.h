#pragma once
#include <QString>
#include <optional>

// Path texts as the program builds them: Windows-style, "\" between components. Folder
// texts the program keeps end in "\" or "/", so both count as a trailing separator. None of
// these touches the file system.
namespace core {

// Right-trims the path and adds "\" unless it already ends in "\" or "/". (The page
// window's module had its own copy with an exact-case test; for these two characters the
// tests agree, so this one serves both.)
void addTrailingSeparator(QString& path);

// Trims the path and adds "/" unless it already ends in "\" or "/".
void addTrailingSlash(QString& path);

// The path with a trailing "\" ("\" for an empty path); one ending in "/" is kept.
QString addBackslash(const QString& path);

// The part after the last separator; the whole path when there is none.
QString getFileName(const QString& path);

// The path up to and including its last separator; empty when there is none; the current
// folder (as a folder text) for an empty path.
QString getFolderPath(const QString& path);

// The characters after the last "." of the last component; empty when it has none, even
// when a folder name of the path has one.
QString getFileExtension(const QString& path);

// True when the path has more than one character and its first two are slashes of either
// kind ("\\", "//", "\/" or "/\").
bool isUncPath(const QString& path);

// For a network path ("\\server\share\rest") the text before the "\" that follows the share
// name ("\\server\share"); the whole path when there is none; nothing for other paths.
std::optional<QString> getUncShareName(const QString& path);

// True for paths shorter than 260 characters, the Windows limit the course files keep to.
bool isPathLengthValid(const QString& path);

}  // namespace core
