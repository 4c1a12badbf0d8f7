#include "platform/media/mp3info.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <limits>

#include "platform/media/bitstream.h"
#include "platform/media/mp3duration.h"
#include "platform/media/mpegframeheader.h"
#include "support/tempworkspace.h"

using platform::MP3Info;

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (const int v : values)
        b.append(static_cast<char>(v));
    return b;
}

// MPEG-1 Layer III, 128 kbit/s, 44100 Hz, joint stereo: 417-byte frames (418 padded).
const QByteArray Mpeg1Layer3 = bytes({0xFF, 0xFB, 0x90, 0x64});
// The same at 32 kbit/s: 104-byte frames.
const QByteArray Mpeg1Layer3Low = bytes({0xFF, 0xFB, 0x10, 0x64});
// MPEG-1 Layer III mono, 128 kbit/s, 44100 Hz.
const QByteArray Mpeg1Layer3Mono = bytes({0xFF, 0xFB, 0x90, 0xC4});

// `count` frames of `header`, each filled with zeros to `length` bytes.
QByteArray frames(const QByteArray& header, int length, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += header + QByteArray(length - header.size(), '\0');
    return out;
}

QByteArray bigEndian32(quint32 value) {
    QByteArray b(4, Qt::Uninitialized);
    qToBigEndian(value, b.data());
    return b;
}

// An ID3v2 tag header with a syncsafe size.
QByteArray id3Header(int major, int flags, quint32 size) {
    return QByteArray("ID3") + char(major) + char(0) + char(flags) + char((size >> 21) & 0x7F) +
           char((size >> 14) & 0x7F) + char((size >> 7) & 0x7F) + char(size & 0x7F);
}

TEST(Bitstream, ReadsMostSignificantBitFirst) {
    platform::Bitstream bits;
    bits.setData(bytes({0xAB, 0xCD, 0xEF}), 0, 3);
    EXPECT_EQ(bits.readBits(12), 0xABCu);
    EXPECT_EQ(bits.readBits(4), 0xDu);  // the 4 bits left of the second byte
    EXPECT_EQ(bits.readBits(3), 0x7u);
    EXPECT_EQ(bits.readBits(5), 0xFu);
    EXPECT_EQ(bits.readBits(8), 0u);  // past the end
    bits.setData(bytes({0x00, 0x12, 0x34, 0x56, 0x78}), 1, 4);
    EXPECT_EQ(bits.readBits(32), 0x12345678u);
    bits.setData(bytes({0xFF, 0xFB}), 0, 2);
    bits.skipBits(11);
    EXPECT_EQ(bits.readBits(2), 3u);
}

TEST(MpegFrameHeader, ValuesOfKnownHeaders) {
    const struct {
        const char* what;
        QByteArray header;
        qint32 length;
        int samples;
        int sideInfo;
        qint32 bitRate;
        qint32 sampleRate;
        float version;
        int layer;
    } cases[] = {
        {"MPEG-1 Layer III 128k 44100", Mpeg1Layer3, 417, 1152, 32, 128000, 44100, 1.0f, 3},
        {"padded", bytes({0xFF, 0xFB, 0x92, 0x64}), 418, 1152, 32, 128000, 44100, 1.0f, 3},
        {"MPEG-1 Layer III mono", Mpeg1Layer3Mono, 417, 1152, 17, 128000, 44100, 1.0f, 3},
        {"MPEG-2 Layer III mono 64k 22050", bytes({0xFF, 0xF3, 0x80, 0xC0}), 208, 576, 9, 64000, 22050, 2.0f,
         3},
        {"MPEG-2.5 Layer III 8k 8000", bytes({0xFF, 0xE3, 0x18, 0x00}), 72, 576, 17, 8000, 8000, 2.5f, 3},
        {"MPEG-1 Layer I 32k 48000", bytes({0xFF, 0xFF, 0x14, 0x00}), 32, 384, 32, 32000, 48000, 1.0f, 1},
        {"MPEG-1 Layer II 384k stereo", bytes({0xFF, 0xFD, 0xE0, 0x00}), 1253, 1152, 32, 384000, 44100, 1.0f,
         2},
    };
    for (const auto& c : cases) {
        const auto h = platform::parseMpegFrameHeader(c.header);
        EXPECT_TRUE(platform::isValidFrameHeader(h)) << c.what;
        EXPECT_EQ(platform::frameLength(h), c.length) << c.what;
        EXPECT_EQ(platform::samplesPerFrame(h), c.samples) << c.what;
        EXPECT_EQ(platform::sideInformationLength(h), c.sideInfo) << c.what;
        EXPECT_EQ(platform::bitRate(h), c.bitRate) << c.what;
        EXPECT_EQ(platform::sampleRate(h), c.sampleRate) << c.what;
        EXPECT_EQ(platform::mpegVersion(h), c.version) << c.what;
        EXPECT_EQ(platform::mpegLayer(h), c.layer) << c.what;
    }
}

TEST(MpegFrameHeader, InvalidHeaders) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"no sync", bytes({0xFE, 0xFB, 0x90, 0x64})},
        {"second byte not above 223", bytes({0xFF, 0xDB, 0x90, 0x64})},
        {"reserved version", bytes({0xFF, 0xEB, 0x90, 0x64})},
        {"reserved layer", bytes({0xFF, 0xF9, 0x90, 0x64})},
        {"free bit rate", bytes({0xFF, 0xFB, 0x00, 0x64})},
        {"bad bit rate", bytes({0xFF, 0xFB, 0xF0, 0x64})},
        {"reserved sample rate", bytes({0xFF, 0xFB, 0x9C, 0x64})},
        {"Layer II 384k single channel", bytes({0xFF, 0xFD, 0xE0, 0xC0})},
        {"Layer II 32k stereo", bytes({0xFF, 0xFD, 0x10, 0x00})},
    };
    for (const auto& [what, header] : cases)
        EXPECT_FALSE(platform::isValidFrameHeader(platform::parseMpegFrameHeader(header))) << what;
    EXPECT_TRUE(
        platform::isValidFrameHeader(platform::parseMpegFrameHeader(bytes({0xFF, 0xFD, 0x10, 0xC0}))));
}

class Mp3Files : public ::testing::Test {
protected:
    QString file(const QByteArray& content) {
        return ws.writeFile(QStringLiteral("f%1.mp3").arg(++count_), content);
    }

    testsupport::TempWorkspace ws;
    MP3Info info;

private:
    int count_ = 0;
};

TEST_F(Mp3Files, ConstantBitRateWithoutHeaders) {
    // 1,000,417 audio bytes of 417-byte frames: 2399.08 frames.
    QByteArray content = frames(Mpeg1Layer3, 417, 2400);
    content.truncate(1000417);
    ASSERT_TRUE(info.readMP3Info(file(content)));
    EXPECT_EQ(info.firstFrame(), 0);
    EXPECT_EQ(info.mpegBytes(), 1000417);
    EXPECT_EQ(info.frames(), 2399);
    EXPECT_FALSE(info.isVBR());
    EXPECT_EQ(info.bitRate(), 128000);
    EXPECT_EQ(info.samplerate(), 44100);
    EXPECT_EQ(info.channels(), 2);
    EXPECT_EQ(info.layer(), 3);
    EXPECT_EQ(info.mpegVersion(), 1.0f);
    EXPECT_EQ(info.framesSize(), 417);
    EXPECT_EQ(info.samplesPerFrame(), 1152);
    EXPECT_FLOAT_EQ(info.miliSecondPerFrame(), 26.122449f);
    EXPECT_DOUBLE_EQ(info.duration(), 2399.0 * 1152 / 44100 * 1000);
    EXPECT_FLOAT_EQ(platform::getMP3Duration(file(content)), 2399 * 26.122449f);
}

TEST_F(Mp3Files, HeaderBits) {
    // Protection bit 0 (a CRC follows), private, copyright, original and emphasis set, mono.
    const QByteArray header = bytes({0xFF, 0xFA, 0x91, 0xCD});
    ASSERT_TRUE(info.readMP3Info(file(frames(header, 417, 3))));
    EXPECT_TRUE(info.isProtected());
    EXPECT_TRUE(info.privateBit());
    EXPECT_TRUE(info.copyrightBit());
    EXPECT_TRUE(info.originalBit());
    EXPECT_TRUE(info.emphasis());
    EXPECT_EQ(info.channels(), 1);
    ASSERT_TRUE(info.readMP3Info(file(frames(Mpeg1Layer3, 417, 3))));
    EXPECT_FALSE(info.isProtected());
    EXPECT_FALSE(info.privateBit());
    EXPECT_FALSE(info.emphasis());
}

TEST_F(Mp3Files, Id3v2TagIsSkipped) {
    // A tag of syncsafe size 257: the scan resumes at 267. A frame pair inside the tag is not seen.
    QByteArray tag = id3Header(3, 0, 257) + QByteArray(257, '\0');
    tag.replace(163, 4, Mpeg1Layer3Low);  // 104 bytes before the audio: would pair with it
    ASSERT_EQ(tag.size(), 267);
    ASSERT_TRUE(info.readMP3Info(file(tag + frames(Mpeg1Layer3, 417, 4))));
    EXPECT_EQ(info.firstFrame(), 267);
    EXPECT_EQ(info.mpegBytes(), 4 * 417);

    // A footer adds 10 bytes in version 4; a size byte with its top bit set is a plain number.
    ASSERT_TRUE(info.readMP3Info(
        file(id3Header(4, 0x10, 100) + QByteArray(110, '\0') + frames(Mpeg1Layer3, 417, 3))));
    EXPECT_EQ(info.firstFrame(), 120);
    QByteArray plain = QByteArray("ID3") + bytes({3, 0, 0, 0, 0, 0, 0x80});
    ASSERT_TRUE(info.readMP3Info(file(plain + QByteArray(128, '\0') + frames(Mpeg1Layer3, 417, 3))));
    EXPECT_EQ(info.firstFrame(), 138);
}

TEST_F(Mp3Files, TagInsideABlockIsPassedOnce) {
    // A small tag that starts in the middle of a block: the scan goes on after it.
    const QByteArray content =
        QByteArray(1500, '\0') + id3Header(3, 0, 20) + QByteArray(20, '\0') + frames(Mpeg1Layer3, 417, 3);
    ASSERT_TRUE(info.readMP3Info(file(content)));
    EXPECT_EQ(info.firstFrame(), 1530);
}

TEST_F(Mp3Files, Id3v1TagIsNoAudio) {
    ASSERT_TRUE(info.readMP3Info(file(frames(Mpeg1Layer3, 417, 10) + "TAG" + QByteArray(125, ' '))));
    EXPECT_EQ(info.mpegBytes(), 4170);
    EXPECT_EQ(info.frames(), 10);
}

// "TAG" 128 bytes before the end of a file shorter than a frame and a tag lies before the
// audio: it is no tag, and the two frames after it are counted, never a negative number.
TEST_F(Mp3Files, TagLettersBeforeTheAudioAreNoId3v1Tag) {
    const QByteArray mpeg2Layer3Small = bytes({0xFF, 0xF3, 0x18, 0xC4});  // 8 kbit/s, 16000 Hz: 36 bytes
    const QString path = file("TAG" + QByteArray(53, '\0') + frames(mpeg2Layer3Small, 36, 2));
    ASSERT_TRUE(info.readMP3Info(path));
    EXPECT_EQ(info.firstFrame(), 56);
    EXPECT_EQ(info.mpegBytes(), 72);
    EXPECT_EQ(info.frames(), 2);
    EXPECT_GT(platform::getMP3Duration(path), 0.0f);
}

TEST_F(Mp3Files, SyncMatching) {
    // FF 00 starts no candidate; in FF FF FB 90 the candidate is the first FF (not valid) and the
    // frame at the second FF is not tried: the search goes on to the later frames.
    QByteArray content =
        bytes({0xFF, 0x00}) + QByteArray(10, '\0') + bytes({0xFF}) + frames(Mpeg1Layer3, 417, 4);
    ASSERT_TRUE(info.readMP3Info(file(content)));
    EXPECT_EQ(info.firstFrame(), 13 + 417);

    // A valid header without a valid one a frame later is no first frame.
    content = frames(Mpeg1Layer3, 300, 1) + frames(Mpeg1Layer3, 417, 3);
    ASSERT_TRUE(info.readMP3Info(file(content)));
    EXPECT_EQ(info.firstFrame(), 300);
}

TEST_F(Mp3Files, FramesInsideAWaveFile) {
    const QByteArray wave = QByteArray("RIFF") + QByteArray(40, '\x01');
    ASSERT_TRUE(info.readMP3Info(file(wave + frames(Mpeg1Layer3, 417, 5))));
    EXPECT_EQ(info.firstFrame(), 44);
    EXPECT_EQ(info.frames(), 5);
}

TEST_F(Mp3Files, ScanStopsAfter14336Bytes) {
    ASSERT_TRUE(info.readMP3Info(file(QByteArray(14000, '\0') + frames(Mpeg1Layer3, 417, 3))));
    EXPECT_EQ(info.firstFrame(), 14000);
    EXPECT_FALSE(info.readMP3Info(file(QByteArray(14336, '\0') + frames(Mpeg1Layer3, 417, 3))));
    EXPECT_EQ(info.frames(), 0);
    EXPECT_EQ(info.firstFrame(), 0);
    EXPECT_EQ(info.bitRate(), 0);
}

// Each tag restarts the scan's limit of 10,240 bytes; the bytes the scan reads bound it all the
// same. Two tags before the audio are passed as always.
TEST_F(Mp3Files, ScanIsBoundedByTheBytesItReads) {
    QByteArray emptyTags;
    for (int i = 0; i < 2000; ++i)
        emptyTags += id3Header(3, 0, 0);
    EXPECT_FALSE(info.readMP3Info(file(emptyTags + frames(Mpeg1Layer3, 417, 3))));

    const QByteArray twoTags = id3Header(3, 0, 300) + QByteArray(301, '\0') + id3Header(4, 0, 300'000) +
                               QByteArray(300'000, '\0') + QByteArray(9000, '\x11');
    ASSERT_TRUE(info.readMP3Info(file(twoTags + frames(Mpeg1Layer3, 417, 3))));
    EXPECT_EQ(info.firstFrame(), twoTags.size());
}

// A header whose counts claim more bits a second than 32 bits hold (4 GB in one frame).
TEST_F(Mp3Files, VbrBitRateBeyond32BitsIsHeldAtTheTop) {
    QByteArray first = frames(Mpeg1Layer3, 417, 1);
    const QByteArray xing = QByteArray("Xing") + bigEndian32(3) + bigEndian32(1) + bigEndian32(0xFFFFFFFF);
    first.replace(36, xing.size(), xing);
    ASSERT_TRUE(info.readMP3Info(file(first + frames(Mpeg1Layer3, 417, 3))));
    EXPECT_EQ(info.frames(), 1);
    EXPECT_EQ(info.mpegBytes(), 0xFFFFFFFFLL);
    EXPECT_EQ(info.bitRate(), std::numeric_limits<qint32>::max());
}

TEST_F(Mp3Files, UnreadableFiles) {
    const std::pair<const char*, QString> cases[] = {
        {"missing", ws.filePath(QStringLiteral("missing.mp3"))},
        {"empty", file(QByteArray())},
        {"a header only", file(Mpeg1Layer3)},
        {"one frame cut short", file(frames(Mpeg1Layer3, 417, 1).left(200))},
        {"PCM wave", file(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(3000, '\x10'))},
    };
    for (const auto& [what, path] : cases) {
        EXPECT_FALSE(info.readMP3Info(path)) << what;
        EXPECT_EQ(info.frames(), 0) << what;
        EXPECT_EQ(info.fileSize(), 0) << what;
        EXPECT_EQ(platform::getMP3Duration(path), 0.0f) << what;
    }
}

TEST_F(Mp3Files, XingAndInfoHeaders) {
    // The tag sits after the side information: 4 + 32 bytes into a stereo MPEG-1 frame, 4 + 17 mono.
    const auto withTag = [](const QByteArray& header, int at, const char* id, quint32 flags,
                            quint32 frameCount, quint32 byteCount) {
        QByteArray first = frames(header, 417, 1);
        QByteArray tag = QByteArray(id) + bigEndian32(flags);
        if (flags & 1)
            tag += bigEndian32(frameCount);
        if (flags & 2)
            tag += bigEndian32(byteCount);
        if (flags & 4)
            tag += QByteArray(100, '\x07');
        if (flags & 8)
            tag += bigEndian32(57);
        first.replace(at, tag.size(), tag);
        return first + frames(header, 417, 20);
    };

    ASSERT_TRUE(info.readMP3Info(file(withTag(Mpeg1Layer3, 36, "Xing", 15, 1000, 300000))));
    EXPECT_TRUE(info.isVBR());
    EXPECT_EQ(info.info().vbrKind, platform::VbrKind::Xing);
    EXPECT_EQ(info.frames(), 1000);
    EXPECT_EQ(info.mpegBytes(), 300000);
    EXPECT_EQ(info.info().xing.quality, 57);
    EXPECT_EQ(info.info().xing.tableOfContents, QByteArray(100, '\x07'));
    EXPECT_DOUBLE_EQ(info.duration(), 1000.0 * 1152 / 44100 * 1000);
    EXPECT_EQ(info.bitRate(), qRound(300000 * 8 / info.duration() * 1000));

    // Only the counts the flags announce replace the file's own.
    ASSERT_TRUE(info.readMP3Info(file(withTag(Mpeg1Layer3Mono, 21, "Xing", 1, 700, 0))));
    EXPECT_EQ(info.frames(), 700);
    EXPECT_EQ(info.mpegBytes(), 21 * 417);

    // "Info" gives the counts but does not make the file VBR.
    ASSERT_TRUE(info.readMP3Info(file(withTag(Mpeg1Layer3, 36, "Info", 3, 500, 208500))));
    EXPECT_FALSE(info.isVBR());
    EXPECT_TRUE(info.info().infoPresent);
    EXPECT_EQ(info.frames(), 500);
    EXPECT_EQ(info.bitRate(), 128000);

    // A tag in the wrong place is not one.
    ASSERT_TRUE(info.readMP3Info(file(withTag(Mpeg1Layer3, 21, "Xing", 3, 500, 208500))));
    EXPECT_FALSE(info.isVBR());
    EXPECT_EQ(info.frames(), 21);
}

TEST_F(Mp3Files, VbriHeader) {
    QByteArray first = frames(Mpeg1Layer3, 417, 1);
    QByteArray vbri = QByteArray("VBRI") + bytes({0, 1, 0x02, 0x40, 0, 75}) + bigEndian32(250000) +
                      bigEndian32(900) + bytes({0, 2, 0, 3, 0, 2, 0, 10}) + bytes({0, 1, 0, 2, 0, 3});
    first.replace(36, vbri.size(), vbri);
    ASSERT_TRUE(info.readMP3Info(file(first + frames(Mpeg1Layer3, 417, 5))));
    EXPECT_EQ(info.info().vbrKind, platform::VbrKind::Vbri);
    EXPECT_TRUE(info.isVBR());
    EXPECT_EQ(info.frames(), 900);
    EXPECT_EQ(info.mpegBytes(), 250000);
    EXPECT_EQ(info.info().vbri.delay, 0x240);
    EXPECT_EQ(info.info().vbri.quality, 75);
    EXPECT_EQ(info.info().vbri.table, (std::vector<qint64>{3, 6, 9}));
}

}  // namespace
