/*
 * Builds starting inputs for fuzz harnesses as lists of named byte strings, one function for each
 * kind of input. Valid samples come mostly from the program's own encoders and writers, while
 * headers and layouts those do not give are put together byte by byte; beside them stand cut, odd
 * or contradictory samples. Inputs of several parts go through joinParts, and some begin with a
 * flags byte or other leading bytes, so part order and leading bytes must match what the consuming
 * harness reads. Archive pairs pass through files in the caller's scratch folder; the other
 * samples are put together in memory.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include "coursedata/archives/archiveindex.h"
#include "coursedata/archives/archivewriter.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/support/fuzzinput.h"
#include "platform/media/wavformat.h"
#include "platform/text/codepages.h"
#include "platform/winlib/dibwriter.h"
#include "platform/winlib/peresources.h"
#include "platform/winlib/peresourcewriter.h"
#include "support/wavfixtures.h"

namespace fuzzseeds {
namespace {

using namespace coursedata;
using fuzzing::joinParts;

// Encodes a 4 x 4 red square at quality 10 into a memory buffer, which keeps the picture entry of
// each packed pair small.
QByteArray jpeg() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 10);
    return bytes;
}

// A packed pair through the workbench's writer: the index part, then the data.
QByteArray packed(const QString& folder, IndexLayout layout, bool complement) {
    // The callback returns its first argument whatever the second is, so the choice it makes for
    // the writer does not vary from run to run.
    JoinedArchiveWriter writer(layout, SplitRule::Picture, [](qint32 low, qint32) { return low; });
    writer.add({QString(), jpeg(), QStringLiteral("PAGE1"), complement, false});
    writer.add(
        {QString(), testsupport::pcm16Wav({0, 100, -100, 0}), QStringLiteral("SOUND1"), complement, false});
    writer.add({QString(), QByteArray("plain text of a page"), QStringLiteral("A-LONGER-NAME-OF-AN-ENTRY"),
                complement, false});
    // Both names are fixed, so successive calls with one folder use the same two files. Each pair
    // therefore has to be read back before the next call; two calls must not run at once on one
    // folder.
    const QString index = folder + QStringLiteral("/Index.IDX");
    const QString data = folder + QStringLiteral("/Joined.DLX");
    writer.write(index, data);
    return joinParts({readAll(index), readAll(data)});
}

// Fills a record with fixed text, font and colours, so that samples differ only in type, rectangle
// and kind unless the caller changes more. The kind goes into fileType, not into type; fields not
// set here keep the defaults of PageObject.
PageObject object(PageObjectType type, qint32 left, qint32 top, qint32 right, qint32 bottom, quint8 kind) {
    PageObject o;
    o.fileType = kind;
    o.type = static_cast<quint8>(type);
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    o.text = QStringLiteral("Hello, page");
    o.picID = QStringLiteral("Icon");
    o.font.fontName = QStringLiteral("DejaVu Sans");
    o.font.fontSize = 10;
    o.color = 0x0000FF;
    o.backColor = 0xFFFFFF;
    return o;
}

// Joins the encoded records with no count and no separator, so bytes added after the last one look
// like the start of another record. An empty list gives empty bytes.
QByteArray records(const std::vector<PageObject>& objects) {
    QByteArray bytes;
    for (const PageObject& o : objects)
        bytes += encodePageObject(o);
    return bytes;
}

QByteArray pe(const QList<std::pair<QString, QByteArray>>& bitmaps,
              platform::PeResourceWriter::Format format) {
    platform::PeResourceWriter writer;
    for (const auto& [name, dib] : bitmaps)
        writer.add(platform::restype::Bitmap, name, dib);
    return writer.build(format);
}

// An 8-bit run-length encoded bitmap of 4 x 2 pixels: a run, literal pixels, a line end and
// the end of the picture.
QByteArray rleDib(bool fourBits) {
    // The header starts as 40 zero bytes, so fields not set below, such as the image size at
    // offset 20, stay 0. No bitmap file header comes before it: a bitmap resource starts directly
    // with this header.
    QByteArray header(40, '\0');
    qToLittleEndian<quint32>(40, header.data());
    qToLittleEndian<qint32>(4, header.data() + 4);
    qToLittleEndian<qint32>(2, header.data() + 8);
    qToLittleEndian<quint16>(1, header.data() + 12);
    qToLittleEndian<quint16>(fourBits ? 4 : 8, header.data() + 14);
    qToLittleEndian<quint32>(fourBits ? 2 : 1, header.data() + 16);  // BI_RLE4 or BI_RLE8
    qToLittleEndian<quint32>(2, header.data() + 32);                 // colours used
    // The explicit lengths keep the zero bytes, since a QByteArray made from a plain literal would
    // stop at the first one. The 8 bytes are two palette entries of 4 bytes and must agree with
    // the 2 colours declared in the header.
    const QByteArray palette("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    const QByteArray pixels("\x04\x01\x00\x00\x00\x04\x01\x00\x01\x00\x00\x00\x01", 13);
    return header + palette + pixels;
}

// Xing and VBRI headers store their numbers high byte first, unlike the RIFF and bitmap fields.
// For example, 3 * 417 = 1251 becomes 00 00 04 E3.
QByteArray bigEndian32(quint32 value) {
    QByteArray b(4, '\0');
    qToBigEndian(value, b.data());
    return b;
}

// Makes each frame exactly length bytes: header, then firstBody in the first frame alone, then
// zeros. A header and body longer than length would be cut, so length must cover both; the Xing
// body of 152 bytes plus 4 of header fits well within 417.
QByteArray mpegFrames(const QByteArray& header, int length, int count, const QByteArray& firstBody = {}) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        QByteArray frame = header + (i == 0 ? firstBody : QByteArray());
        frame.resize(length, '\0');
        out += frame;
    }
    return out;
}

// An ID3v2 size holds 7 bits in each byte, leaving the top bit clear so that it cannot look like
// an MPEG sync. A size of 200 is written 00 00 01 48. It counts only the zeros after the 10-byte
// header, so id3v2(20) takes 30 bytes, and it must stay below 2^28.
QByteArray id3v2(quint32 size) {
    return QByteArray("ID3\x03\x00\x00", 6) + char((size >> 21) & 0x7F) + char((size >> 14) & 0x7F) +
           char((size >> 7) & 0x7F) + char(size & 0x7F) + QByteArray(size, '\0');
}

}  // namespace

// A file that cannot be opened gives empty bytes, just as an empty file does; callers cannot tell
// the two apart.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray persian(const QString& text) {
    return platform::encodeText(text, platform::CodePage::Windows1256);
}

QByteArray flagged(quint8 flags, const QByteArray& rest) {
    return QByteArray(1, static_cast<char>(flags)) + rest;
}

Seeds archiveSeeds(const QString& scratchFolder) {
    // Entries named to lead out of the export folder, and one beside them that may be written.
    const QByteArray refused =
        encodeIndexRecord({QStringLiteral("..\\UP"), 1, encodeSplitCode(2)}, ShortIndexLayout) +
        encodeIndexRecord({QStringLiteral("SUB/NAME"), 3, encodeSplitCode(1)}, ShortIndexLayout) +
        encodeIndexRecord({QStringLiteral("X"), 5, encodeSplitCode(2)}, ShortIndexLayout);
    // The flags byte has to change together with the packing: the short layout goes with 0, or
    // with 6 when complemented, and the long layout with 1.
    return {
        {QStringLiteral("short"), flagged(0, packed(scratchFolder, ShortIndexLayout, false))},
        {QStringLiteral("short-complemented-retry"),
         flagged(6, packed(scratchFolder, ShortIndexLayout, true))},
        {QStringLiteral("long"), flagged(1, packed(scratchFolder, LongIndexLayout, false))},
        {QStringLiteral("names-leading-out"), flagged(0, joinParts({refused, QByteArray("0123456789")}))},
    };
}

Seeds pageObjectSeeds() {
    using T = PageObjectType;
    const QByteArray learner = records({object(T::Text, 5, 5, 60, 20, 2), object(T::Line, 0, 0, 30, 30, 2),
                                        object(T::Select, 1, 1, 2, 2, 2)});
    PageObject deleted = object(T::Box, 3, 3, 9, 9, 2);
    // The locked record is encoded directly by records(). Going through the page object file would
    // lose it, as roleplay_fuzz.cpp expects locked objects to be missing when such a file is read
    // back.
    deleted.lock = true;
    const QByteArray answers =
        records({object(T::TextBox, 10, 10, 80, 24, 4), object(T::CheckBox, 1, 1, 13, 13, 4),
                 object(T::Memo, 0, 0, 5, 5, 1), deleted});
    return {
        {QStringLiteral("learner"), flagged(0, joinParts({learner, answers}))},
        {QStringLiteral("design"), flagged(1, joinParts({learner, answers}))},
        {QStringLiteral("trailing-partial-record"),
         flagged(0, joinParts({learner + "partial", QByteArray()}))},
    };
}

Seeds painterSeeds() {
    Seeds seeds;
    // Every type code, a few per seed, under varied switches and editions.
    for (int first = 0; first <= 21; first += 4) {
        std::vector<PageObject> objects;
        // The second bound matters in the last group, which starts at 20 and holds only types 20
        // and 21.
        for (int type = first; type < first + 4 && type <= 21; ++type) {
            // The rectangle moves with the type but never turns inside out: at type 21 the top is
            // 24 and the bottom still 30.
            PageObject o = object(static_cast<PageObjectType>(type), 4 + type, 3 + type, 40 + type, 30, 1);
            o.solid = static_cast<qint16>(type % 3);
            o.associate = type == 12 ? 14 : 0;
            objects.push_back(o);
        }
        // The first seed sets all five low bits. The others use the group number itself, 4, 8, 12,
        // 16 and 20, which sets bits 2 to 4 in varying combinations and leaves bits 0 and 1 clear.
        const char switches = static_cast<char>(first == 0 ? 0x1F : first);
        const char edition = static_cast<char>(first * 7);
        seeds.append(
            {QStringLiteral("types-%1").arg(first), QByteArray(1, switches) + edition + records(objects)});
    }
    return seeds;
}

Seeds winlibSeeds() {
    // A width of 5 makes the rows need padding, as bitmap rows end on 4-byte boundaries: at 24
    // bits, 15 bytes become 16. The one yellow pixel gives the picture a second colour, and two
    // are still few enough for the 1-bit form.
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixel(1, 1, qRgb(255, 255, 0));
    QList<std::pair<QString, QByteArray>> bitmaps;
    for (const int bits : {1, 4, 8, 16, 24, 32})
        bitmaps.append(
            {QStringLiteral("Bits%1").arg(bits), platform::imageToDib(picture, {bits, false, false, false})});
    bitmaps.append({QStringLiteral("Core"), platform::imageToDib(picture, {8, true, false, false})});
    bitmaps.append({QStringLiteral("TopDown"), platform::imageToDib(picture, {24, false, true, false})});
    bitmaps.append({QStringLiteral("Fields"), platform::imageToDib(picture, {16, false, false, true})});
    // Windows writes an integer resource id as "#" and its number, so this name stands for id 7
    // among entries with text names.
    bitmaps.append({QStringLiteral("#7"), rleDib(false)});
    return {
        {QStringLiteral("library-pe32"), pe(bitmaps, platform::PeResourceWriter::Format::Pe32)},
        {QStringLiteral("library-pe32plus"),
         pe(bitmaps.mid(0, 3), platform::PeResourceWriter::Format::Pe32Plus)},
        {QStringLiteral("library-empty"), pe({}, platform::PeResourceWriter::Format::Pe32)},
        {QStringLiteral("dib-8"), platform::imageToDib(picture, {8, false, false, false})},
        {QStringLiteral("dib-32-fields"), platform::imageToDib(picture, {32, false, false, true})},
        {QStringLiteral("dib-rle8"), rleDib(false)},
        {QStringLiteral("dib-rle4"), rleDib(true)},
    };
}

Seeds wavSeeds() {
    using namespace testsupport;
    const platform::WavFormat mono8 = platform::WavFormat::pcm(8000, 1, 8);
    // The samples include both ends of the 16-bit range, chunks of odd length (3 and 9 bytes),
    // which RIFF pads to an even size, and a data chunk holding 4 bytes while 4000 is given as its
    // size.
    return {
        {QStringLiteral("pcm16"), pcm16Wav({0, 1000, -1000, 32767, -32768})},
        {QStringLiteral("tone8"), toneWav(mono8, 5)},
        {QStringLiteral("chunks"),
         riffWave(riffChunk("LIST", "odd") + riffChunk("fmt ", formatChunkBody(mono8, 2)) +
                  riffChunk("data", QByteArray(9, '\x80')))},
        {QStringLiteral("data-past-the-end"), riffWave(riffChunk("fmt ", formatChunkBody(mono8)) +
                                                       riffChunk("data", QByteArray(4, '\x80'), 4000))},
    };
}

Seeds mp3Seeds() {
    const QByteArray layer3("\xFF\xFB\x90\x64", 4);  // MPEG-1 Layer III, 128 kbit/s, 44100 Hz: 417 bytes
    const QByteArray mpeg25("\xFF\xE3\x18\x00", 4);  // MPEG-2.5 Layer III, 8 kbit/s, 8000 Hz: 72 bytes
    // The tag stands after the 32 bytes of side information of a stereo MPEG-1 frame. Flags 15
    // announce all four optional fields, which must follow in this order: frame count, byte count,
    // 100-byte seek table, quality.
    QByteArray xing = QByteArray(32, '\0') + "Xing" + bigEndian32(15) + bigEndian32(3) +
                      bigEndian32(3 * 417) + QByteArray(100, '\x10') + bigEndian32(50);
    // VBRI puts the byte count before the frame count, the reverse of Xing.
    QByteArray vbri = QByteArray(32, '\0') + "VBRI" + QByteArray("\x00\x01\x00\x00\x00\x32", 6) +
                      bigEndian32(3 * 417) + bigEndian32(3) +
                      QByteArray("\x00\x02\x00\x01\x00\x02\x00\x01", 8) + QByteArray("\x00\x10\x00\x20", 4);
    platform::WavFormat mp3InWave = platform::WavFormat::pcm(44100, 2, 0);
    // pcm() describes uncompressed sound, so the tag is replaced with 0x55, the registered WAVE
    // tag for MPEG Layer III. The 0 bits per sample fit compressed data.
    mp3InWave.formatTag = 0x55;
    return {
        {QStringLiteral("cbr"), mpegFrames(layer3, 417, 3)},
        {QStringLiteral("id3v2-then-frames-id3v1"),
         id3v2(20) + mpegFrames(layer3, 417, 2) + "TAG" + QByteArray(125, ' ')},
        {QStringLiteral("xing"), mpegFrames(layer3, 417, 3, xing)},
        {QStringLiteral("vbri"), mpegFrames(layer3, 417, 3, vbri)},
        {QStringLiteral("mpeg25"), QByteArray(7, '\0') + mpegFrames(mpeg25, 72, 3)},
        {QStringLiteral("in-a-wave"),
         testsupport::riffWave(testsupport::riffChunk("fmt ", testsupport::formatChunkBody(mp3InWave)) +
                               testsupport::riffChunk("data", mpegFrames(layer3, 417, 2)))},
    };
}

Seeds subtitleSeeds() {
    // The first sample mixes the line ends CR LF, LF and CR and leaves its last line without one.
    // In the second, U+06CC has no code in Windows-1256, so the seed holds whatever encodeText
    // makes of it.
    return {
        {QStringLiteral("lines"),
         QByteArray("1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n2\nBye\rend")},
        {QStringLiteral("persian"),
         persian(QString::fromUtf16(u"\u0633\u0644\u0627\u0645 \u06A9\u062A\u0627\u0628\r\n\u06CC"))},
        {QStringLiteral("movie-path"), QByteArray("D:\\Movies\\D0Intro.mpg")},
    };
}

Seeds msgbinSeeds() {
    // The lines vary what follows the number: one space, two spaces with a trailing blank, or no
    // gap at all. The last has a two-digit number and ends in a bare LF.
    return {
        {QStringLiteral("texts"), QByteArray("100 Please insert the course disc.\r\n101  Not found \r\n") +
                                      persian(QString::fromUtf16(u"102\u0633\u0644\u0627\u0645\r\n")) +
                                      "99 short\n"},
    };
}

Seeds wordFileSeeds() {
    const QStringList words{QStringLiteral("APPLE"), QStringLiteral("BOOK"), QString(), QStringLiteral("CAT"),
                            QStringLiteral("HELLO")};
    const QStringList fallback{QStringLiteral("AARDVARK"), QStringLiteral("BANANA"), QStringLiteral("CAR")};
    QByteArray index;
    QByteArray meanings;
    for (const QString& word : {QStringLiteral("APPLE"), QStringLiteral("BOOK"), QStringLiteral("HELLO")}) {
        // The offset counts from 1 and is taken before the meaning is appended, so this line must
        // stay ahead of the next. If the Persian prefix takes 4 bytes, APPLE gets 1, BOOK 10 and
        // HELLO 18.
        index += encodeDictionaryIndexEntry({word, static_cast<qint32>(meanings.size() + 1)});
        meanings += persian(QString::fromUtf16(u"\u0633\u06CC\u0628 ")) + word.toLatin1();
    }
    meanings += '\x1a';
    // Five names of exactly 8 characters without separators, in the order of words; the 8 blanks
    // stand for its empty third entry. Changing words or a name's length shifts the match.
    const QByteArray waveNames("APPLE001BOOK0002        CAT00003HELLO004");
    // Both seeds keep the same five-part order. The second cuts the word index to 20 bytes and the
    // dictionary index to 40, empties the fallback list and leaves one character of wave names,
    // while the meanings stay whole.
    return {
        {QStringLiteral("lists"),
         joinParts({buildWordIndexFile(words), buildWordIndexFile(fallback), index, meanings, waveNames})},
        {QStringLiteral("short-offsets"), joinParts({buildWordIndexFile(words).left(20), QByteArray(),
                                                     index.left(40), meanings, QByteArray("X")})},
    };
}

}  // namespace fuzzseeds
