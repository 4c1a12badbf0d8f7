#pragma once
#include <QString>

namespace platform {

// The program builds its paths as the Windows program did: folder texts joined with "\",
// names written in whatever case the course files happen to use. On Linux both "\" and
// "/" separate components, and each existing component is matched without regard to
// case or to the form of the letters yeh and kaf (namematching.h), so that a course folder
// copied from a Windows disc works unchanged.

// The path of the file on this machine. Components that exist are matched by the name rule
// (an exact match wins); the first missing component and everything after it are
// kept as written, so the result can also name a file or folder to be created. A path that
// starts with a drive letter ("G:\...") names no place here and gives an empty text.
// A path that exists as written costs one stat; the listings of folders where a name had to
// be matched without regard to case are kept while the folder is unchanged, and a file the
// program removed itself (filechanges.h) is missing from its unchanged folder at the cost of
// one stat of that folder, without a listing (folderlistings.h).
QString resolvePath(const QString& pathText);

// True for texts such as "C:", "c:\" or "D:/data".
bool startsWithDriveLetter(const QString& pathText);

// A folder of this machine as a folder text of the program: the path with one trailing "/".
QString folderText(const QString& nativeFolder);

// A bare file name: not empty, no folder separator ("\" or "/"), no drive colon and no "..".
// A name taken from data (a page file's text, a page code, a bookmark) must be one before it is
// joined to a folder, so that what is read or written by it stays in that folder.
bool isPlainFileName(const QString& name);

}  // namespace platform
