/*
 * Encodes a subtitle file line by line, giving each line without its break to
 * `encodeTextLineBytes` and writing CR LF after it.
 */
#include "coursedata/archives/subtitlepacking.h"

#include "coursedata/subtitles/textlinecoding.h"

namespace coursedata {

QByteArray encodeSubtitleFileForArchive(const QByteArray& subtitleFile) {
    QByteArray out;
    out.reserve(subtitleFile.size() + subtitleFile.size() / 16);
    qsizetype start = 0;
    const qsizetype n = subtitleFile.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && subtitleFile[end] != '\r' && subtitleFile[end] != '\n')
            ++end;
        out.append(encodeTextLineBytes(QByteArrayView(subtitleFile).sliced(start, end - start)));
        out.append("\r\n");
        // Stepping onto the LF makes CR LF one break; otherwise the LF would add an empty line.
        if (end < n && subtitleFile[end] == '\r' && end + 1 < n && subtitleFile[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return out;
}

}  // namespace coursedata
