/*
 * Pins the 44-byte WAV header that the speech code writes, parses and patches, and the file length
 * below which none is read.
 */
#include "speech/audio/waveheader.h"

#include <gtest/gtest.h>

#include "platform/media/wavformat.h"
#include "support/tempworkspace.h"

TEST(WaveHeader, FieldsComeFromTheirFixedOffsets) {
    const QByteArray header = speech::makeWaveHeader(22050, 8, 1, 1234);
    // The argument orders differ: makeWaveHeader takes rate, bits, channels, and WavFormat::pcm
    // takes rate, channels, bits.
    EXPECT_EQ(header, platform::canonicalWavHeader(platform::WavFormat::pcm(22050, 1, 8), 1234));
    const auto fields = speech::parseWaveHeader(header);
    ASSERT_TRUE(fields.has_value());
    // 1234 data bytes plus the 36 header bytes that follow the length field.
    EXPECT_EQ(fields->riffLength, 1270u);
    EXPECT_TRUE(fields->isPcm());
    EXPECT_EQ(fields->channels, 1);
    EXPECT_EQ(fields->sampleRate, 22050);
    EXPECT_EQ(fields->bytesPerSecond, 22050);
    EXPECT_EQ(fields->blockAlign, 1);
    EXPECT_EQ(fields->bitsPerSample, 8);
    EXPECT_EQ(fields->dataLength, 1234u);

    QByteArray changed = header;
    speech::setWaveHeaderLengths(changed, 88200);
    EXPECT_EQ(speech::parseWaveHeader(changed)->riffLength, 88236u);
    EXPECT_EQ(speech::parseWaveHeader(changed)->dataLength, 88200u);
    // Bytes 8 to 39 lie between the two length fields, at 4 and 40, so patching the lengths must
    // leave them alone.
    EXPECT_EQ(changed.mid(8, 32), header.mid(8, 32));
}

TEST(WaveHeader, AFileShorterThanAHeaderHasNone) {
    testsupport::TempWorkspace workspace;
    const QByteArray header = speech::makeWaveHeader(44100, 16, 1, 0);
    EXPECT_TRUE(speech::readWaveHeader(workspace.writeFile("full.wav", header)).has_value());
    // One byte short of the 44 is refused, while the full header above passes with no samples
    // behind it.
    EXPECT_FALSE(speech::readWaveHeader(workspace.writeFile("short.wav", header.left(43))).has_value());
    EXPECT_FALSE(speech::readWaveHeader(workspace.filePath("missing.wav")).has_value());
}
