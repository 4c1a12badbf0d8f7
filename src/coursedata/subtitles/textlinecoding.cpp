/*
 * Scrambles and unscrambles one line of bytes with a single routine, run with opposite shifts.
 */
#include "coursedata/subtitles/textlinecoding.h"

#include "coursedata/archives/archiveformat.h"

namespace coursedata {
namespace {

QByteArray reversedShifted(QByteArrayView line, int shift) {
    const qsizetype n = line.size();
    QByteArray out(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        out[n - 1 - i] = static_cast<char>((static_cast<unsigned char>(line[i]) + shift) & 0xFF);
    return out;
}

}  // namespace

QByteArray encodeTextLineBytes(QByteArrayView line) {
    return reversedShifted(line, TextLineShift);
}

QByteArray decodeTextLineBytes(QByteArrayView line) {
    // Complements the shift to 256: were it 3, 253 would be added, and 3 + 253 is 0 modulo 256.
    return reversedShifted(line, 256 - TextLineShift % 256);
}

}  // namespace coursedata
