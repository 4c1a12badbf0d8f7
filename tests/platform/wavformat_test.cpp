#include "platform/media/wavformat.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

using platform::WavFormat;

namespace {

QByteArray chunk(const QByteArray& id, const QByteArray& body, qint64 declaredSize = -1) {
    platform::RecordWriter writer;
    writer.writeBytes(id);
    writer.writeInt32(static_cast<qint32>(declaredSize < 0 ? body.size() : declaredSize));
    writer.writeBytes(body);
    if (body.size() % 2)
        writer.writeByte(0);
    return writer.data();
}

QByteArray formatBody(const WavFormat& format, int extraBytes = 0) {
    // The first 16 bytes of the canonical header's format chunk are the body.
    return platform::canonicalWavHeader(format, 0).mid(20, 16) + QByteArray(extraBytes, '\0');
}

QByteArray riff(const QByteArray& chunks) {
    platform::RecordWriter writer;
    writer.writeBytes("RIFF");
    writer.writeInt32(static_cast<qint32>(chunks.size() + 4));
    writer.writeBytes("WAVE");
    writer.writeBytes(chunks);
    return writer.data();
}

std::optional<platform::WavLayout> layoutOf(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return platform::readWavLayout(buffer);
}

}  // namespace

TEST(WavFormat, CanonicalHeaderHoldsEveryFieldAtItsOffset) {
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
    struct Case {
        const char* name;
        QByteArray file;
        std::optional<qint64> dataOffset;  // none: no layout
        qint64 dataLength;
    } cases[] = {
        {"canonical", platform::canonicalWavHeader(mono16, 1000) + samples, 44, 1000},
        {"18-byte format chunk (the recogniser's files)",
         riff(chunk("fmt ", formatBody(mono16, 2)) + chunk("data", samples)), 46, 1000},
        {"odd-sized chunk in front is padded to a word",
         riff(chunk("fmt ", formatBody(mono16)) + chunk("LIST", "abc") + chunk("data", samples)), 56, 1000},
        {"data length past the end is cut to the file",
         riff(chunk("fmt ", formatBody(mono16)) + chunk("data", samples, 0x7FFFFFF0)), 44, 1000},
        {"not a RIFF file", QByteArray("RIFX") + QByteArray(100, '\0'), std::nullopt, 0},
        {"no format chunk", riff(chunk("data", samples)), std::nullopt, 0},
        {"format chunk too short", riff(chunk("fmt ", QByteArray(8, '\0')) + chunk("data", samples)),
         std::nullopt, 0},
        {"no data chunk", riff(chunk("fmt ", formatBody(mono16))), std::nullopt, 0},
        {"empty file", QByteArray(), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = layoutOf(c.file);
        ASSERT_EQ(layout.has_value(), c.dataOffset.has_value());
        if (!layout)
            continue;
        EXPECT_EQ(layout->dataOffset, *c.dataOffset);
        EXPECT_EQ(layout->dataLength, c.dataLength);
        EXPECT_EQ(layout->format.sampleRate, 44100u);
        EXPECT_EQ(layout->format.bitsPerSample, 16);
    }
}

TEST(WavFormat, MillisecondsAndBytesConvertInWholeFrames) {
    const WavFormat mono16 = WavFormat::pcm(44100, 1, 16);
    EXPECT_EQ(platform::wavMsToBytes(mono16, 1000), 88200);
    EXPECT_EQ(platform::wavMsToBytes(mono16, 3), 264);  // 264.6 bytes: whole frames only
    EXPECT_EQ(platform::wavBytesToMs(mono16, 88200), 1000);
    const WavFormat mono8 = WavFormat::pcm(22050, 1, 8);
    EXPECT_EQ(platform::wavMsToBytes(mono8, 1000), 22050);
    EXPECT_EQ(platform::wavBytesToMs(WavFormat{0, 0, 0, 0, 0, 0}, 1000), 0);
}
