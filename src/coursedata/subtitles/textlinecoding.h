#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace coursedata {

// The reversible scrambling of subtitle lines in the course text archive: the line reversed,
// every byte raised by TextLineShift modulo 256, so that every byte value comes back. Line
// breaks are not part of a line. The result is as long as the line.
QByteArray encodeTextLineBytes(QByteArrayView line);
QByteArray decodeTextLineBytes(QByteArrayView line);

}  // namespace coursedata
