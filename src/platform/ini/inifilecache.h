#pragma once
#include <QString>
#include <optional>

#include "platform/ini/inidocument.h"
#include "platform/text/codepages.h"

namespace platform {

// How the bytes of an INI file are text: the registry's files are UTF-8, the program's INI
// files are in a Windows code page.
enum class IniEncoding { Utf8, Windows1252, Windows1256 };
IniEncoding iniEncodingOf(CodePage codePage);

// The parsed document of an INI file, read and parsed again only when the file changed since
// the last call. The settings stores ask for their file many times a page; each call costs
// one stat while the file is unchanged.
//
// Why a kept document is never stale: it is kept with the stamp the open file had before it
// was read (identity, size, modification and change times to the nanosecond), and used
// only while stat gives the same stamp. A file replaced by another program's atomic save has
// a new identity; a file written in place has new times; a change of permissions a new change
// time. A change within the same tick of the file system's clock as the kept stamp would
// leave the times as they were: a document read before its file's times had settled is
// therefore read again on the next call (the bytes are compared first, so an unchanged file
// is not parsed again).
//
// An empty document when the file does not exist; none when the path is empty or the file
// exists but cannot be read (a store must not save over a file it could not read).
std::optional<IniDocument> readIniDocument(const QString& nativePath, IniEncoding encoding);

}  // namespace platform
