#pragma once
#include <QString>

// Path texts as the program builds them: Windows-style, "\" between components. Folder
// texts the program keeps end in "\" or "/", so both count as a trailing separator. None of
// these touches the file system.
namespace core {

// Right-trims the path and adds "\" unless it already ends in "\" or "/". (The page
// window's module had its own copy with an exact-case test; for these two characters the
// tests agree, so this one serves both.)
void addTrailingSeparator(QString& path);

// The path with a trailing "\" ("\" for an empty path); one ending in "/" is kept.
QString addBackslash(const QString& path);

// The part after the last separator; the whole path when there is none.
QString getFileName(const QString& path);

}  // namespace core
