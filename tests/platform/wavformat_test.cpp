/*
 * Checks the code that writes a wave header, finds the samples in a wave file, measures a file's
 * length and converts between milliseconds and bytes. The inputs are built in memory from RIFF
 * chunks, whole or damaged on purpose, so the expected offsets can be worked out by adding chunk
 * sizes. Layouts are read from a buffer, while file lengths are read from files in a temporary
 * workspace. A file that cannot be understood must give an empty optional, not a zero or a guess.
 */
#include "platform/media/wavformat.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/records/recordreader.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

using platform::WavFormat;

namespace {

using testsupport::formatChunkBody;
using testsupport::riffChunk;
using testsupport::riffWave;

// The bytes are taken by value because QBuffer works on a non-const array that must outlive it;
// the local copy serves for the whole read.
std::optional<platform::WavLayout> layoutOf(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return platform::readWavLayout(buffer);
}

}  // namespace

TEST(WavFormat, CanonicalHeaderHoldsEveryFieldAtItsOffset) {
    // The reads below run in file order, so a wrong width in one shifts all that follow. The RIFF
    // length leaves out its own first 8 bytes: 44 - 8 + 1000 = 1036. The byte rate is 22050 frames
    // of 2 channels at 1 byte each, 44100.
    const QByteArray header = platform::canonicalWavHeader(WavFormat::pcm(22050, 2, 8), 1000);
    ASSERT_EQ(header.size(), platform::CanonicalWavHeaderLength);
    platform::RecordReader reader(header);
    EXPECT_EQ(reader.readBytes(4), "RIFF");
    EXPECT_EQ(reader.readInt32(), 1036);
    EXPECT_EQ(reader.readBytes(8), "WAVEfmt ");
    EXPECT_EQ(reader.readInt32(), 16);
    EXPECT_EQ(reader.readInt16(), 1);      // PCM
    EXPECT_EQ(reader.readInt16(), 2);      // channels
    EXPECT_EQ(reader.readInt32(), 22050);  // rate
    EXPECT_EQ(reader.readInt32(), 44100);  // bytes per second
    EXPECT_EQ(reader.readInt16(), 2);      // block alignment
    EXPECT_EQ(reader.readInt16(), 8);      // bits
    EXPECT_EQ(reader.readBytes(4), "data");
    EXPECT_EQ(reader.readInt32(), 1000);
}

TEST(WavFormat, LayoutIsFoundThroughTheChunkList) {
    const WavFormat mono16 = WavFormat::pcm(44100, 1, 16);
    const QByteArray samples(1000, '\x01');
    // The RIFF header takes 12 bytes and a chunk header 8, so a 16-byte format chunk ends at 36
    // and the samples start at 44. An odd "LIST" of 3 bytes adds 8 + 3 + 1 pad = 12, giving 56.
    // Without the pad byte the reader steps one byte too far and misses the data chunk. The last
    // two cases fix the limit of the walk: 62 fillers plus format and data make 64 chunks and are
    // read, one filler more is not.
    struct Case {
        const char* name;
        QByteArray file;
        std::optional<qint64> dataOffset;  // none: no layout
        qint64 dataLength;
    } cases[] = {
        {"canonical", platform::canonicalWavHeader(mono16, 1000) + samples, 44, 1000},
        {"18-byte format chunk (the recogniser's files)",
         riffWave(riffChunk("fmt ", formatChunkBody(mono16, 2)) + riffChunk("data", samples)), 46, 1000},
        {"odd-sized chunk in front is padded to a word",
         riffWave(riffChunk("fmt ", formatChunkBody(mono16)) + riffChunk("LIST", "abc") +
                  riffChunk("data", samples)),
         56, 1000},
        {"data length past the end is cut to the file",
         riffWave(riffChunk("fmt ", formatChunkBody(mono16)) + riffChunk("data", samples, 0x7FFFFFF0)), 44,
         1000},
        {"not a RIFF file", QByteArray("RIFX") + QByteArray(100, '\0'), std::nullopt, 0},
        {"no format chunk", riffWave(riffChunk("data", samples)), std::nullopt, 0},
        {"format chunk too short",
         riffWave(riffChunk("fmt ", QByteArray(8, '\0')) + riffChunk("data", samples)), std::nullopt, 0},
        {"no data chunk", riffWave(riffChunk("fmt ", formatChunkBody(mono16))), std::nullopt, 0},
        {"empty file", QByteArray(), std::nullopt, 0},
        {"chunks before the format chunk are skipped",
         riffWave(riffChunk("JUNK", QByteArray(28, '\0')) + riffChunk("LIST", "odd") +
                  riffChunk("fmt ", formatChunkBody(mono16)) + riffChunk("data", samples)),
         92, 1000},
        {"odd-sized chunk without its pad byte",
         riffWave(riffChunk("fmt ", formatChunkBody(mono16)) + "LIST" + QByteArray("\x03\0\0\0abc", 7) +
                  riffChunk("data", samples)),
         std::nullopt, 0},
        {"file ends inside a chunk header", riffWave(riffChunk("fmt ", formatChunkBody(mono16)) + "da"),
         std::nullopt, 0},
        {"format chunk cut off by the end of the file",
         riffWave(riffChunk("fmt ", formatChunkBody(mono16)).left(16)), std::nullopt, 0},
        {"more chunks in front of the samples than the reader walks",
         riffWave(riffChunk("fmt ", formatChunkBody(mono16)) + riffChunk("JUNK", "ab").repeated(63) +
                  riffChunk("data", samples)),
         std::nullopt, 0},
        {"as many chunks in front of the samples as the reader walks",
         riffWave(riffChunk("fmt ", formatChunkBody(mono16)) + riffChunk("JUNK", "ab").repeated(62) +
                  riffChunk("data", samples)),
         44 + 62 * 10, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = layoutOf(c.file);
        // This must stop the test on a mismatch, because the expected offset is dereferenced
        // below.
        ASSERT_EQ(layout.has_value(), c.dataOffset.has_value());
        if (!layout)
            continue;
        EXPECT_EQ(layout->dataOffset, *c.dataOffset);
        EXPECT_EQ(layout->dataLength, c.dataLength);
        EXPECT_EQ(layout->format.sampleRate, 44100u);
        EXPECT_EQ(layout->format.bitsPerSample, 16);
    }
}

TEST(WavFormat, FileLengthComesFromTheDataChunkAndTheAverageByteRate) {
    // Mono 16-bit fields with this format tag and average rate, as the workbench's sounds have.
    const auto wave = [](quint16 formatTag, quint32 bytesPerSecond, qint32 dataBytes,
                         const QByteArray& chunksBefore = {}) {
        // Two bytes a frame make the sample rate half the byte rate. Tag and byte rate are then
        // set by hand, so a case can hold values that plain PCM would not have.
        WavFormat format = WavFormat::pcm(bytesPerSecond / 2, 1, 16);
        format.formatTag = formatTag;
        format.bytesPerSecond = bytesPerSecond;
        return riffWave(riffChunk("fmt ", formatChunkBody(format)) + chunksBefore +
                        riffChunk("data", QByteArray(dataBytes, '\x20')));
    };
    // The data chunk still claims 8000 bytes but 4000 are left, and 4000 / 16000 of a second is
    // 250 ms.
    QByteArray truncated = wave(1, 16000, 8000);
    truncated.chop(4000);
    const struct Case {
        const char* name;
        QByteArray file;
        std::optional<qint64> ms;
    } cases[] = {
        {"PCM", wave(1, 16000, 8000), 500},
        {"a chunk of odd length before the data", wave(1, 16000, 8000, riffChunk("LIST", "abc")), 500},
        {"MPEG in a wave file: its average rate", wave(85, 4000, 2000), 500},
        {"data cut short counts the bytes there are", truncated, 250},
        {"no byte rate", wave(1, 0, 100), std::nullopt},
        {"not a wave file", QByteArray("ID3 not a wave file"), std::nullopt},
        {"no chunks", QByteArray("RIFF\x04\0\0\0WAVE", 12), std::nullopt},
    };
    testsupport::TempWorkspace workspace;
    int n = 0;
    // Each case gets a file name of its own through the counter, so no case reads what another
    // wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::wavFileLengthMs(workspace.writeFile(QStringLiteral("s%1.wav").arg(n++), c.file)),
                  c.ms);
    }
    EXPECT_EQ(platform::wavFileLengthMs(workspace.filePath(QStringLiteral("missing.wav"))), std::nullopt);
}

TEST(WavFormat, MillisecondsAndBytesConvertInWholeFrames) {
    const WavFormat mono16 = WavFormat::pcm(44100, 1, 16);
    EXPECT_EQ(platform::wavMsToBytes(mono16, 1000), 88200);
    EXPECT_EQ(platform::wavMsToBytes(mono16, 3), 264);  // 264.6 bytes: whole frames only
    EXPECT_EQ(platform::wavBytesToMs(mono16, 88200), 1000);
    const WavFormat mono8 = WavFormat::pcm(22050, 1, 8);
    EXPECT_EQ(platform::wavMsToBytes(mono8, 1000), 22050);
    // A format with a byte rate of 0 must give 0 and not divide by it.
    EXPECT_EQ(platform::wavBytesToMs(WavFormat{0, 0, 0, 0, 0, 0}, 1000), 0);
}
