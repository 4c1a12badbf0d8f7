// Subtitle files from outside: the workbench packs a movie's subtitle file into the course text
// archive line by line encoded, and the player decodes the lines again; the file name of a
// movie's subtitles is made from the movie's path.
//
// The movie players read the file as authors (the plain file, which a save writes anew) and
// as learners (the packed copy), in the three windows' flavours.
//
// Input: the subtitle file whole (also read as a movie path).
//
// Properties: every line of the packed file decodes to the line of the subtitle file; the
// learner reads the packed copy as the same lines as the author reads the file; what an
// author's save writes reads back as a list the next save writes alike.
#include "core/state/appstate.h"
#include "coursedata/archives/subtitlepacking.h"
#include "coursedata/subtitles/subtitlefilename.h"
#include "coursedata/subtitles/subtitleparser.h"
#include "coursedata/subtitles/textlinecoding.h"
#include "fuzz/support/fuzzinput.h"
#include "platform/text/codepages.h"

namespace {

// The lines of a subtitle file as the packer cuts it: at CR LF, CR or LF.
QList<QByteArray> subtitleLines(const QByteArray& file) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = start;
        while (end < file.size() && file[end] != '\r' && file[end] != '\n')
            ++end;
        lines.append(file.mid(start, end - start));
        if (end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The packed file ends every line with CR LF. An encoded line never holds CR (only LF,
    // which a line never holds, encodes to it), so CR LF cuts the packed file unambiguously.
    const QByteArray packed = coursedata::encodeSubtitleFileForArchive(file);
    FUZZ_CHECK(packed.isEmpty() || packed.endsWith("\r\n"));
    QList<QByteArray> decoded;
    qsizetype start = 0;
    while (start < packed.size()) {
        const qsizetype end = packed.indexOf("\r\n", start);
        FUZZ_CHECK(end >= 0);
        decoded.append(coursedata::decodeTextLineBytes(QByteArrayView(packed).sliced(start, end - start)));
        start = end + 2;
    }
    FUZZ_CHECK(decoded == subtitleLines(file));
    const QStringList lines = coursedata::subtitleFileLines(file, false);
    FUZZ_CHECK(coursedata::subtitleFileLines(packed, true) == lines);

    using coursedata::SubtitleFlavour;
    for (const SubtitleFlavour flavour :
         {SubtitleFlavour::NewerPlayer, SubtitleFlavour::OlderPlayer, SubtitleFlavour::MovieGame}) {
        coursedata::parseSubtitleLines(lines, flavour, false);
        const coursedata::SubtitleFileBytes saved =
            coursedata::subtitleFileBytes(coursedata::parseSubtitleLines(lines, flavour, true).lines);
        if (!saved.bytes)
            continue;
        const coursedata::SubtitleContent readBack =
            coursedata::parseSubtitleLines(coursedata::subtitleFileLines(*saved.bytes, false), flavour, true);
        FUZZ_CHECK(coursedata::subtitleFileBytes(readBack.lines).bytes == saved.bytes);
    }

    const QString text = platform::decodeText(file, platform::CodePage::Windows1256);

    core::appState().edition.bookCode = QStringLiteral("D0");
    coursedata::getSubtitleFileName(QStringLiteral("D0"), text);
    return 0;
}
