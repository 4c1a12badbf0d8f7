/*
 * Checks that silence is added before and after the samples of a wave file, in place, and that
 * both length fields in the header follow. The tests write a small file, pad it and compare the
 * bytes, for a 46-byte and a 44-byte header. A refusal must leave the file's bytes unchanged.
 */
#include "speech/audio/silencepadding.h"

#include <gtest/gtest.h>

#include "platform/records/recordreader.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

namespace {

// A wave file as the recogniser writes it: an 18-byte format chunk, so a 46-byte header.
QByteArray recogniserWav(const QByteArray& samples) {
    const auto format = platform::WavFormat::pcm(44100, 1, 16);
    return testsupport::riffWave(testsupport::riffChunk("fmt ", testsupport::formatChunkBody(format, 2)) +
                                 testsupport::riffChunk("data", samples));
}

qint32 int32At(const QByteArray& bytes, qint64 offset) {
    platform::RecordReader reader(bytes);
    reader.seek(offset);
    return reader.readInt32();
}

}  // namespace

TEST(SilencePadding, PadsTheRecognisersFilesOnBothSides) {
    testsupport::TempWorkspace workspace;
    const QByteArray samples(1000, '\x11');
    const QString path = workspace.writeFile("A1_750.wav", recogniserWav(samples));
    ASSERT_TRUE(speech::addSilentSoundFile(path, 500));

    const QByteArray padded = workspace.readFile("A1_750.wav");
    // 500 ms at 44.1 kHz mono 16-bit is 22050 samples or 44100 bytes a side: 46 + 44100 + 1000 +
    // 44100 = 89246. The RIFF length leaves out its first 8 bytes, giving 89238.
    ASSERT_EQ(padded.size(), 89246);
    EXPECT_EQ(int32At(padded, 4), 89238);
    // The data length is the last four bytes of the 46-byte header, so it sits at 42, not at 40 as
    // in a 44-byte one.
    EXPECT_EQ(int32At(padded, 42), 89200);
    EXPECT_EQ(padded.mid(46, 44100), QByteArray(44100, '\0'));
    EXPECT_EQ(padded.mid(46 + 44100, 1000), samples);
    EXPECT_EQ(padded.mid(46 + 45100), QByteArray(44100, '\0'));
}

TEST(SilencePadding, PadsACanonicalHeaderAtItsOwnDataLength) {
    testsupport::TempWorkspace workspace;
    const QString path = workspace.writeFile("a.wav", testsupport::pcm16Wav({1, 2, 3}));
    ASSERT_TRUE(speech::addSilentSoundFile(path, 10));  // 882 bytes each side
    const QByteArray padded = workspace.readFile("a.wav");
    ASSERT_EQ(padded.size(), 44 + 6 + 2 * 882);
    EXPECT_EQ(int32At(padded, 4), padded.size() - 8);
    EXPECT_EQ(int32At(padded, 40), 6 + 2 * 882);
    EXPECT_EQ(padded.mid(44 + 882, 6), testsupport::pcm16Wav({1, 2, 3}).mid(44));
}

TEST(SilencePadding, WhatCannotBePaddedIsLeftAsItWas) {
    testsupport::TempWorkspace workspace;
    const QString path = workspace.writeFile("a.wav", "not a wave at all, but long enough to look like one");
    EXPECT_FALSE(speech::addSilentSoundFile(path, 500));
    EXPECT_EQ(workspace.readFile("a.wav"), "not a wave at all, but long enough to look like one");
    EXPECT_FALSE(speech::addSilentSoundFile(workspace.filePath("missing.wav"), 500));

    const QByteArray wave = testsupport::pcm16Wav({1, 2, 3});
    const QString small = workspace.writeFile("b.wav", wave);
    // At 88.2 bytes a millisecond this asks for about 176 GB a side, more than the header's 32-bit
    // lengths can hold.
    EXPECT_FALSE(speech::addSilentSoundFile(small, 2000000000));  // hours of silence: not in memory
    EXPECT_FALSE(speech::addSilentSoundFile(small, -1));
    EXPECT_EQ(workspace.readFile("b.wav"), wave);
}
