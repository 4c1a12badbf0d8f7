/*
 * Builds small wave files in memory, writes them to a temporary folder and opens them with
 * PcmView::open, which gives a view or else an empty optional and an error code. Accepted files
 * are checked for where their samples lie, how many whole frames they hold and what the samples
 * read as, interleaved or averaged to mono. Refused ones are checked for the exact error code. The
 * last test turns times into frames and back on a file of known length.
 */
#include "speech/audio/pcmview.h"

#include <gtest/gtest.h>

#include "platform/records/recordwriter.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

using platform::WavFormat;
using speech::PcmView;
using speech::PcmViewError;
using testsupport::formatChunkBody;
using testsupport::riffChunk;
using testsupport::riffWave;

namespace {

// Gives the values as the sample bytes of a 16-bit data chunk, two bytes to a value, so the five
// mono values make the 10 bytes their cases expect.
QByteArray int16Bytes(const std::vector<qint16>& values) {
    platform::RecordWriter writer;
    for (qint16 v : values)
        writer.writeInt16(v);
    return writer.data();
}

WavFormat withBlockAlign(WavFormat format, quint16 blockAlign) {
    format.blockAlign = blockAlign;
    return format;
}

}  // namespace

// Every file shape reads its samples from where its "data" chunk lies, and never past the end
// of the file.
TEST(PcmView, ReadsEveryFileShapeWithinTheFile) {
    const QByteArray mono16 = int16Bytes({100, -200, 300, -32768, 32767});
    // The odd sums show how the mono average rounds: (-1000 - 3001) / 2 = -2000.5 is expected as
    // -2000 and (7 + 8) / 2 = 7.5 as 7, so it cuts towards zero.
    const QByteArray stereo16 = int16Bytes({1000, 3000, -1000, -3001, 7, 8});
    // The length is given because the second byte is 0 and would end a C string. Widening is (byte
    // - 128) x 256: 0x80 gives 0, 0x00 gives -32768, 0xff gives 32512 and 0x81 gives 256.
    const QByteArray mono8("\x80\x00\xff\x81", 4);
    struct Case {
        const char* name;
        QByteArray file;
        // Counted from the start of the file: 12 bytes of RIFF header, 8 + 16 of format chunk and
        // 8 of data chunk header make 44. The 17-byte LIST body is padded to 18, as RIFF chunks
        // start at even offsets.
        qint64 dataOffset;
        // What the file really holds, which can be less than the chunk header claims: in the cut
        // case 1,000,000 is claimed and 8 bytes are there. The seventh byte, the low half of
        // -32768, and the pad byte form the fourth sample, 0.
        qint64 dataLength;
        qint64 frames;
        int channels;
        std::vector<qint16> frameValues;  // every frame, channels interleaved
        std::vector<qint16> monoValues;
    } cases[] = {
        {"canonical 44-byte header, mono 16-bit",
         riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(44100, 1, 16))) +
                  riffChunk("data", mono16)),
         44,
         10,
         5,
         1,
         {100, -200, 300, -32768, 32767},
         {100, -200, 300, -32768, 32767}},
        {"46-byte header: an 18-byte format chunk",
         riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(16000, 1, 16), 2)) +
                  riffChunk("data", mono16)),
         46,
         10,
         5,
         1,
         {100, -200, 300, -32768, 32767},
         {100, -200, 300, -32768, 32767}},
        {"a LIST chunk before the data",
         riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(22050, 1, 16))) +
                  riffChunk("LIST", QByteArray("INFOISFT\x05\x00\x00\x00test", 17)) +
                  riffChunk("data", mono16)),
         44 + 8 + 18,
         10,
         5,
         1,
         {100, -200, 300, -32768, 32767},
         {100, -200, 300, -32768, 32767}},
        {"8-bit unsigned samples are widened",
         testsupport::formatAndDataWave(WavFormat::pcm(22050, 1, 8), mono8),
         44,
         4,
         4,
         1,
         {0, -32768, 32512, 256},
         {0, -32768, 32512, 256}},
        {"stereo: frames interleaved, mono averaged",
         riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(44100, 2, 16))) +
                  riffChunk("data", stereo16)),
         44,
         12,
         3,
         2,
         {1000, 3000, -1000, -3001, 7, 8},
         {2000, -2000, 7}},
        {"a data length past the file's end is cut to the whole frames it holds",
         riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(44100, 1, 16))) +
                  riffChunk("data", mono16.left(7), 1000000)),
         44,
         8,  // 7 bytes and the pad byte the chunk writer adds
         4,
         1,
         {100, -200, 300, 0},
         {100, -200, 300, 0}},
        {"block alignment 0: the frame size comes from channels and width",
         riffWave(riffChunk("fmt ", formatChunkBody(withBlockAlign(WavFormat::pcm(44100, 2, 16), 0))) +
                  riffChunk("data", stereo16)),
         44,
         12,
         3,
         2,
         {1000, 3000, -1000, -3001, 7, 8},
         {2000, -2000, 7}},
    };
    testsupport::TempWorkspace ws;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = ws.writeFile(QStringLiteral("shape%1.wav").arg(++n), c.file);
        // Starts as an error so that the None expected below has to come from open().
        PcmViewError error = PcmViewError::NotWave;
        const std::optional<PcmView> view = PcmView::open(path, &error);
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(error, PcmViewError::None);
        EXPECT_EQ(view->dataOffset(), c.dataOffset);
        EXPECT_EQ(view->dataLength(), c.dataLength);
        EXPECT_EQ(view->frameCount(), c.frames);
        EXPECT_EQ(view->channels(), c.channels);
        EXPECT_LE(view->dataOffset() + view->dataLength(), c.file.size());
        // Asking for more frames than there are gives those there are.
        EXPECT_EQ(view->readFrames(0, 1000), c.frameValues);
        EXPECT_EQ(view->readMono(0, 1000), c.monoValues);
        // A start at the frame count is the first one with nothing left to read; a negative start
        // with a count of 0 is also expected to give nothing.
        EXPECT_TRUE(view->readFrames(c.frames, 10).empty());
        EXPECT_TRUE(view->readFrames(-5, 0).empty());
    }
}

TEST(PcmView, ReadsARangeOfFrames) {
    testsupport::TempWorkspace ws;
    const QString path =
        ws.writeFile(QStringLiteral("range.wav"), testsupport::pcm16Wav({10, 11, 12, 13, 14, 15}));
    const std::optional<PcmView> view = PcmView::open(path);
    ASSERT_TRUE(view.has_value());
    // The arguments are a first frame and a count, not an end: 2 and 3 give frames 2, 3 and 4.
    // From frame 4 only two are left of the ten asked for.
    EXPECT_EQ(view->readFrames(2, 3), (std::vector<qint16>{12, 13, 14}));
    EXPECT_EQ(view->readFrames(4, 10), (std::vector<qint16>{14, 15}));
}

TEST(PcmView, RefusesWhatItCannotRead) {
    // The 64 zero bytes of samples are the same for each format, so the refusal has to come from
    // the format fields.
    auto file = [](const WavFormat& format) {
        return testsupport::formatAndDataWave(format, QByteArray(64, '\0'));
    };
    WavFormat floats = WavFormat::pcm(44100, 1, 32);
    floats.formatTag = 3;
    struct Case {
        const char* name;
        QByteArray bytes;
        PcmViewError expected;
    } cases[] = {
        {"no RIFF wave", QByteArray("ID3\x04 not a wave file at all, only text"), PcmViewError::NotWave},
        {"no data chunk", riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(44100, 1, 16)))),
         PcmViewError::NotWave},
        {"a data chunk before the format chunk",
         riffWave(riffChunk("data", QByteArray(8, '\0')) +
                  riffChunk("fmt ", formatChunkBody(WavFormat::pcm(8000, 1, 16)))),
         PcmViewError::NotWave},
        {"floating-point samples", file(floats), PcmViewError::NotPcm},
        {"24-bit samples", file(WavFormat::pcm(44100, 1, 24)), PcmViewError::UnsupportedBits},
        {"six channels", file(WavFormat::pcm(44100, 6, 16)), PcmViewError::UnsupportedChannels},
        {"no channel", file(WavFormat::pcm(44100, 0, 16)), PcmViewError::UnsupportedChannels},
        {"a sample rate of 0", file(WavFormat::pcm(0, 1, 16)), PcmViewError::NoSampleRate},
    };
    testsupport::TempWorkspace ws;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at None, so a refusal that left the code unset would fail the comparison below.
        PcmViewError error = PcmViewError::None;
        EXPECT_FALSE(PcmView::open(ws.writeFile(QStringLiteral("bad%1.wav").arg(++n), c.bytes), &error));
        EXPECT_EQ(error, c.expected);
    }
    PcmViewError error = PcmViewError::None;
    EXPECT_FALSE(PcmView::open(ws.filePath(QStringLiteral("missing.wav")), &error));
    EXPECT_EQ(error, PcmViewError::CannotOpen);
    EXPECT_FALSE(PcmView::open(ws.path(), &error));
    EXPECT_EQ(error, PcmViewError::CannotOpen);
}

// On a canonical mono 16-bit file the figures are those of the fixed 44-byte layout: the cut
// takes 88,200 bytes for 1000 ms at 44.1 kHz, the samples are the file's length less 44.
TEST(PcmView, TimesAndBytesOfACanonicalMonoFile) {
    testsupport::TempWorkspace ws;
    const QList<qint16> twoSeconds(88200, 5);
    const QByteArray bytes = testsupport::pcm16Wav(twoSeconds);
    const std::optional<PcmView> view = PcmView::open(ws.writeFile(QStringLiteral("two.wav"), bytes));
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->dataOffset(), 44);
    EXPECT_EQ(view->dataLength(), bytes.size() - 44);
    EXPECT_EQ(view->durationMs(), 2000);
    // 1000 ms x 44,100 / 1000 = frame 44,100, and msAtFrame() below takes the same frame back to
    // 1000.
    EXPECT_EQ(view->frameAtMs(1000), 44100);
    EXPECT_EQ(view->frameAtMs(5000), 88200);  // no further than the sound
    EXPECT_EQ(view->msAtFrame(44100), 1000);
}
