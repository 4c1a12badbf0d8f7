/*
 * Checks how a stretch of a WAV file is cut out and written behind a 44-byte header. A time range
 * is first turned into byte offsets in the file, and a trim can then narrow the samples to their
 * loud part. The first tests take these two calculations alone, with tables of small cases. The
 * later ones run the whole cut on files in a temporary workspace and compare the bytes written
 * with the source, so they depend on the same offsets.
 */
#include "speech/audio/cutsoundfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/records/recordreader.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

using speech::ByteRange;

namespace {

// Drops the 44 header bytes, since loudPart takes bare sample data and its offsets count from the
// first sample.
QByteArray samplesOf(const QList<qint16>& samples) {
    return testsupport::pcm16Wav(samples).mid(44);
}

// A 44.1 kHz 16-bit mono file whose sample n holds n (so a range shows where it came from).
QByteArray countingWav(int sampleCount) {
    QList<qint16> samples;
    // The wrap at 30000 keeps the values inside qint16, so in longer files the values repeat:
    // sample 44100 holds 14100.
    for (int n = 0; n < sampleCount; ++n)
        samples.append(static_cast<qint16>(n % 30000));
    return testsupport::pcm16Wav(samples);
}

}  // namespace

// An offset is 44 plus the milliseconds times the bytes per millisecond. At 44.1 kHz and 16 bits
// that is 88.2, so 1000 ms gives 44 + 88200 = 88244. In the 500 Hz, 8-bit case it is 0.5, so 1 ms
// gives 44.5, rounded to 44, and 3 ms gives 45.5, rounded to 46.
TEST(CutSoundFile, ByteRangeOfATimeRange) {
    struct Case {
        const char* name;
        qint32 rate;
        qint16 bits;
        qint32 start;
        qint32 end;
        qint64 fileLength;
        // The end is exclusive, so equal offsets mean an empty range.
        ByteRange expected;
    } cases[] = {
        {"start 0 takes every sample", 44100, 16, 0, 5000, 900000, {44, 900000}},
        {"end 0 takes every sample", 44100, 16, 1000, 0, 900000, {44, 900000}},
        {"1000 to 2000 ms at 44.1 kHz 16-bit", 44100, 16, 1000, 2000, 900000, {88244, 176444}},
        {"1 ms: 132.2 rounds to 132, a multiple of 4", 44100, 16, 1, 2000, 900000, {132, 176444}},
        {"3 ms: 308.6 rounds to 309, lowered to 308", 44100, 16, 3, 2000, 900000, {308, 176444}},
        {"halves go to the even neighbour, the end is not aligned", 500, 8, 1, 3, 1000, {44, 46}},
        {"an end past the file stops at the file's end", 44100, 16, 1000, 60000, 100000, {88244, 100000}},
        {"a start past the file gives nothing", 44100, 16, 5000, 6000, 100000, {100000, 100000}},
        {"a backwards range gives nothing", 44100, 16, 2000, 1000, 900000, {176444, 176444}},
        {"an unreadable header (rate and bits 0) collapses to byte 44", 0, 0, 1000, 2000, 900000, {44, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteRange range = speech::cutByteRange(c.rate, c.bits, c.start, c.end, c.fileLength);
        EXPECT_EQ(range.first, c.expected.first);
        EXPECT_EQ(range.end, c.expected.end);
    }
}

// A sample is loud when its magnitude is above 500. The range runs from an even-numbered sample
// through an even-numbered one, at two bytes a sample: in the first case samples 2 to 4 are kept,
// which is bytes 4 up to 10. The -32768 case needs a magnitude wider than 16 bits, as 32768 does
// not fit in qint16.
TEST(CutSoundFile, TrimKeepsTheLoudPartFromAnEvenSample) {
    struct Case {
        const char* name;
        QList<qint16> samples;
        ByteRange expected;
    } cases[] = {
        {"first loud sample odd (number 3): starts one lower, at the -500",
         {0, 400, -500, 501, 600, 0},
         {4, 10}},
        {"a last sample of exactly 500 is dropped", {501, 0, 500}, {0, 2}},
        {"a last loud sample at an even number stays", {0, 0, 501}, {4, 6}},
        {"a last loud sample at an odd number is dropped", {0, 501, 0, 501}, {0, 6}},
        {"-32768 counts as loud", {-32768, 0}, {0, 2}},
        {"nothing loud keeps nothing", {0, 500, -500}, {0, 0}},
        {"no samples", {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteRange loud = speech::loudPart(samplesOf(c.samples));
        EXPECT_EQ(loud.first, c.expected.first);
        EXPECT_EQ(loud.end, c.expected.end);
    }
    // An odd byte at the end is no sample.
    const ByteRange loud = speech::loudPart(samplesOf({0, 501}) + QByteArray(1, '\x7F'));
    EXPECT_EQ(loud.first, 0);
    // The last loud sample is number 1, which is odd, so only sample 0 stays.
    EXPECT_EQ(loud.end, 2);
}

TEST(CutSoundFile, CutsARangeBehindTheSourcesOwnHeader) {
    testsupport::TempWorkspace workspace;
    const QByteArray source = countingWav(3 * 44100);
    const QString src = workspace.writeFile("model.wav", source);
    ASSERT_TRUE(speech::cutSoundFile(src, workspace.filePath("model_C.wav"), 1000, 2000, false));

    const QByteArray cut = workspace.readFile("model_C.wav");
    ASSERT_EQ(cut.size(), 44 + 88200);
    platform::RecordReader reader(cut);
    reader.seek(4);
    // The RIFF size leaves out its own first 8 bytes: 36 header bytes plus 88200 sample bytes.
    EXPECT_EQ(reader.readInt32(), 88236);
    reader.seek(40);
    // The data size at offset 40 must match the one second that was cut, or players would read
    // past the samples.
    EXPECT_EQ(reader.readInt32(), 88200);
    EXPECT_EQ(cut.mid(8, 32), source.mid(8, 32));  // the rest of the header is copied
    EXPECT_EQ(cut.mid(44), source.mid(88244, 88200));
}

TEST(CutSoundFile, TrimDropsTheQuietEnds) {
    testsupport::TempWorkspace workspace;
    // Zeros at both ends with loud samples 600 to 1399 between them; 600 is even, so the start
    // needs no lowering.
    QList<qint16> samples(2000, 0);
    for (int n = 600; n < 1400; ++n)
        samples[n] = (n % 2) ? 3000 : -3000;
    const QString src = workspace.writeFile("model.wav", testsupport::pcm16Wav(samples));
    // Times of 0 and 0 select every sample, so only the trim shortens this file.
    ASSERT_TRUE(speech::cutSoundFile(src, workspace.filePath("cut.wav"), 0, 0, true));
    const QByteArray cut = workspace.readFile("cut.wav");
    // Samples 600 to 1398: the last loud one (1399) has an odd number.
    EXPECT_EQ(cut.size(), 44 + 2 * 799);
    // Sample 600 begins 1200 bytes into the data.
    EXPECT_EQ(cut.mid(44), testsupport::pcm16Wav(samples).mid(44 + 1200, 2 * 799));
}

TEST(CutSoundFile, SmallOrMissingSourcesLeaveTheDestinationAlone) {
    testsupport::TempWorkspace workspace;
    const QString dest = workspace.writeFile("dest.wav", "old content");
    const QString src499 = workspace.writeFile("small.wav", countingWav(100).left(499));
    EXPECT_FALSE(speech::cutSoundFile(src499, dest, 0, 0, false));
    EXPECT_FALSE(speech::cutSoundFile(workspace.filePath("missing.wav"), dest, 0, 0, false));
    // Both refusals must come before the destination is opened for writing, which would empty it.
    EXPECT_EQ(workspace.readFile("dest.wav"), "old content");

    // The full file would be 44 + 600 = 644 bytes; its first 500 are enough to be accepted, and
    // all of them are kept.
    const QString src500 = workspace.writeFile("enough.wav", countingWav(300).left(500));
    EXPECT_TRUE(speech::cutSoundFile(src500, dest, 0, 0, false));
    EXPECT_EQ(workspace.readFile("dest.wav").size(), 500);
}

TEST(CutSoundFile, ALongerOldDestinationLeavesNoStaleBytes) {
    testsupport::TempWorkspace workspace;
    const QString dest = workspace.writeFile("dest.wav", QByteArray(300000, '\x55'));
    const QByteArray source = countingWav(1000);
    ASSERT_TRUE(speech::cutSoundFile(workspace.writeFile("src.wav", source), dest, 0, 0, false));
    // The new file has 2044 bytes, so the old 300000 must be truncated and not just overwritten
    // from the front. The header matches too, as the sizes of a full-length cut equal the
    // source's.
    EXPECT_EQ(workspace.readFile("dest.wav"), source);
}

TEST(CutSoundFile, ACutOntoItsOwnSourceDoesNotLoseIt) {
    testsupport::TempWorkspace workspace;
    const QByteArray source = countingWav(3 * 44100);
    const QString path = workspace.writeFile("model.wav", source);
    // With one path for both, the samples have to be read before the file is overwritten.
    ASSERT_TRUE(speech::cutSoundFile(path, path, 1000, 2000, false));
    EXPECT_EQ(workspace.readFile("model.wav").mid(44), source.mid(88244, 88200));
}
