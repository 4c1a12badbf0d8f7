#pragma once
#include <QByteArray>

// Subtitle files go into the course text archive in their encoded form.
namespace coursedata {

// The subtitle file with every line encoded (encodeTextLineBytes) and ended by a carriage
// return and line feed. A line ends at CR LF, CR or LF; line breaks themselves are not encoded.
QByteArray encodeSubtitleFileForArchive(const QByteArray& subtitleFile);

}  // namespace coursedata
