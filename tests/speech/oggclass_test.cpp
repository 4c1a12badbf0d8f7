/*
 * Encodes tones with ffmpeg, passes them and hand-built wave files through
 * OGGClass::convertMP3ToWav, and checks the returned code, the bytes written and what is left on
 * disk. Two other decoders serve as the reference for MPEG input: libmpg123 for the length and
 * ffmpeg for the loudness, so no decoded samples need to be stored. The fixture gives each test
 * its own workspace and the steps from encoding to conversion. For refused input the tests look
 * above all at what must stay untouched: the input itself, an older output and its folder.
 */
#include "speech/audio/oggclass.h"

#include <gtest/gtest.h>
#include <mpg123.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <cmath>

#include "platform/media/wavformat.h"
#include "speech/audio/pcmview.h"
#include "support/ffmpegsounds.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

using platform::WavFormat;
using testsupport::formatChunkBody;
using testsupport::riffChunk;
using testsupport::riffWave;

namespace {

// The sound's length in samples as libmpg123 counts it over the whole stream, gapless.
qint64 mpg123Length(const QString& path) {
    mpg123_init();
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    // Gapless leaves the encoder's delay and padding out of the count, where the stream records
    // them.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Stays -1 if the file cannot be opened or scanned; no frame count equals that, so the
    // caller's comparison then fails.
    qint64 length = -1;
    // The scan reads every frame, which makes the length exact instead of an estimate from the
    // file size. It needs the open stream and has to come before mpg123_length.
    if (mpg123_open(handle, QFile::encodeName(path).constData()) == MPG123_OK &&
        mpg123_scan(handle) == MPG123_OK)
        length = mpg123_length(handle);
    mpg123_close(handle);
    mpg123_delete(handle);
    return length;
}

// The sum is kept in a double because squares soon outgrow an int: two samples of -32768 already
// give 2^31. For {3, -4} the result is sqrt(25 / 2), about 3.54; no samples give 0 instead of a
// division by zero.
double rms(const std::vector<qint16>& samples) {
    double sum = 0.0;
    for (qint16 s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The RMS of the sound as ffmpeg decodes it and mixes it down to mono.
double ffmpegMonoRms(const QString& path) {
    QProcess ffmpeg;
    // The decoded sound comes as raw little-endian 16-bit samples on standard output, with no
    // header to skip. No rate is asked for, so ffmpeg keeps the sound's own.
    ffmpeg.start(testsupport::ffmpegProgram(),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-i"), path, QStringLiteral("-ac"), QStringLiteral("1"),
                  QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    // Also false when ffmpeg did not start. The 0 returned then falls below the caller's minimum
    // loudness, so the failure does not go unnoticed.
    if (!ffmpeg.waitForFinished(60000))
        return 0.0;
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<qint16> samples(static_cast<size_t>(bytes.size() / 2));
    qFromLittleEndian<qint16>(bytes.constData(), static_cast<qsizetype>(samples.size()), samples.data());
    return rms(samples);
}

QStringList args(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromLatin1(item);
    return list;
}

// A fatal failure in SetUp keeps GoogleTest from running the test body, so without ffmpeg each
// test of this fixture fails with that one message rather than with later, misleading ones.
class Converter : public ::testing::Test {
protected:
    void SetUp() override {
        if (testsupport::ffmpegProgram().isEmpty())
            FAIL() << "these tests need ffmpeg on the PATH (Debian package \"ffmpeg\", see scripts/setup)";
    }

    // Returns the path even when the encoding failed: the failure is recorded, but the test goes
    // on. The default of 3 seconds is what the sample counts further down rest on.
    QString encode(const QString& name, const QStringList& options, double seconds = 3.0) {
        const QString path = ws.filePath(name);
        const QString complaint = testsupport::encodeTone(path, options, seconds);
        EXPECT_TRUE(complaint.isEmpty()) << complaint.toStdString();
        return path;
    }

    // Gives no bytes when the file cannot be opened, so callers check the size before they cut or
    // damage the data.
    QByteArray encodedBytes(const QString& name, const QStringList& options, double seconds = 3.0) {
        QFile file(encode(name, options, seconds));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each call has a converter of its own, so nothing carries over from one conversion to the
    // next. The result is 0 on success, otherwise a code of the converterError table.
    qint16 convert(const QString& input, const QString& output) {
        speech::OGGClass converter;
        return converter.convertMP3ToWav(input, output);
    }

    // The output is the canonical header for mono 16-bit samples at `rate` and those samples.
    void expectCanonicalMono(const QString& path, quint32 rate) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), platform::CanonicalWavHeaderLength);
        // The expected length comes from the file's size, so the header matches only if the
        // samples run to the very end of the file, with no chunk after them and no bytes lost.
        const quint32 dataLength = static_cast<quint32>(bytes.size() - platform::CanonicalWavHeaderLength);
        EXPECT_EQ(bytes.left(platform::CanonicalWavHeaderLength),
                  platform::canonicalWavHeader(WavFormat::pcm(rate, 1, 16), dataLength));
    }

    testsupport::TempWorkspace ws;
};

}  // namespace

TEST(ConverterErrors, TableTextsAndUnexpectedCodes) {
    // Known codes keep their number; others become 255, whether in a gap of the table, negative or
    // far too large. The texts are compared exactly, with their odd spacing and trailing blanks.
    const struct {
        qint32 code;
        qint32 number;
        const char* text;
    } cases[] = {
        {0, 0, "No error"},
        {2, 2, "The input file is the same as the output"},
        {3, 3, "The input file is empty "},
        {4, 4, "The outputfile file is empty "},
        {5, 5, "The input file or path is invalid"},
        {42, 42, "Failed to open output file"},
        {49, 49, "Invalid MPEG file"},
        {99, 99, "Already open  , cancel first"},
        {101, 101, "Decoder in use , try after the decoder is free"},
        {7, 255, "Unexpected error"},
        {-1, 255, "Unexpected error"},
        {5007, 255, "Unexpected error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const speech::ConverterError error = speech::converterError(c.code);
        EXPECT_EQ(error.number, c.number);
        EXPECT_EQ(error.description, QString::fromLatin1(c.text));
    }
}

// The rules before any decoding: the first that applies gives the code, and nothing is written.
TEST_F(Converter, NamesAreCheckedBeforeAnyDecoding) {
    const QByteArray mp3 = encodedBytes(QStringLiteral("Tone.mp3"), args({"-c:a", "libmp3lame"}), 1.0);
    ASSERT_FALSE(mp3.isEmpty());
    ws.makeFolder(QStringLiteral("Dir"));
    ws.writeFile(QStringLiteral("Dir/Tone.mp3"), mp3);
    QFile::link(ws.filePath(QStringLiteral("Dir/Tone.mp3")), ws.filePath(QStringLiteral("alias.mp3")));
    const QString tone = ws.filePath(QStringLiteral("Dir/Tone.mp3"));
    // The order of the checks shows in the codes: two empty names give 2, not 3, because the
    // comparison of the names comes before the tests for empty ones. Names count as the same when
    // they lead to one file, ignoring case, "." parts and links.
    const struct {
        const char* name;
        QString input;
        QString output;
        qint16 code;
    } cases[] = {
        {"names that differ only in case", tone, ws.filePath(QStringLiteral("DIR/TONE.MP3")), 2},
        {"names that lead to one file", tone, ws.filePath(QStringLiteral("dir/./tone.mp3")), 2},
        {"a name through a link", ws.filePath(QStringLiteral("alias.mp3")), tone, 2},
        {"two empty names", QString(), QString(), 2},
        {"an empty input name", QString(), ws.filePath(QStringLiteral("out.wav")), 3},
        {"an empty output name", tone, QString(), 4},
        {"a missing input", ws.filePath(QStringLiteral("missing.mp3")),
         ws.filePath(QStringLiteral("out.wav")), 5},
        {"a folder as input", ws.filePath(QStringLiteral("Dir")), ws.filePath(QStringLiteral("out.wav")), 5},
        {"an input on a drive", QStringLiteral("C:\\Sounds\\x.mp3"), ws.filePath(QStringLiteral("out.wav")),
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        speech::OGGClass converter;
        // Collects what the signal reports: a refused call has to raise it exactly once, with the
        // number it also returns and the table's text for it.
        std::vector<std::pair<qint32, QString>> raised;
        QObject::connect(&converter, &speech::OGGClass::errorCode,
                         [&](qint32 number, const QString& text) { raised.emplace_back(number, text); });
        EXPECT_EQ(converter.convertMP3ToWav(c.input, c.output), c.code);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].first, c.code);
        EXPECT_EQ(raised[0].second, speech::converterError(c.code).description);
        EXPECT_EQ(ws.readFile(QStringLiteral("Dir/Tone.mp3")), mp3);  // never written over
        EXPECT_FALSE(QFile::exists(ws.filePath(QStringLiteral("out.wav"))));
    }
}

// Course sounds in every MPEG shape become canonical mono 16-bit files at their own rate, as
// long as the decoder counts them; where the encoder recorded its delay and padding the length
// is exactly the source's.
TEST_F(Converter, MpegAudioBecomesACanonicalMonoWave) {
    // The source counts are 3 seconds at the file's rate: 3 * 44100 = 132300 and 3 * 22050 =
    // 66150. With -1 only libmpg123's count is compared.
    const struct {
        const char* name;
        const char* file;
        QStringList options;
        QByteArray appended;  // bytes added after the encoded sound
        quint32 rate;
        qint64 sourceSamples;  // -1 when the stream does not record its exact length
    } cases[] = {
        {"CBR stereo",
         "cbr.mp3",
         args({"-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k"}),
         {},
         44100,
         132300},
        {"VBR", "vbr.mp3", args({"-c:a", "libmp3lame", "-q:a", "4"}), {}, 44100, 132300},
        {"22.05 kHz mono",
         "mono22.mp3",
         args({"-ar", "22050", "-ac", "1", "-c:a", "libmp3lame", "-q:a", "6"}),
         {},
         22050,
         66150},
        {"an ID3v2 tag and no Info frame",
         "id3.mp3",
         args({"-c:a", "libmp3lame", "-b:a", "96k", "-write_xing", "0", "-id3v2_version", "3", "-metadata",
               "title=Lesson one"}),
         {},
         44100,
         -1},
        {"Layer II", "layer2.mp2", args({"-c:a", "mp2", "-b:a", "192k"}), {}, 44100, -1},
        {"junk after the last frame", "junk.mp3", args({"-c:a", "libmp3lame", "-b:a", "128k"}),
         "0123456789ABCDEF", 44100, 132300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = encode(QString::fromLatin1(c.file), c.options);
        // The inner block closes the file at its end, which flushes the added bytes before the
        // converter and libmpg123 read it.
        if (!c.appended.isEmpty()) {
            QFile file(input);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(c.appended);
        }
        const QString output = ws.filePath(QString::fromLatin1(c.file) + QStringLiteral(".wav"));
        ASSERT_EQ(convert(input, output), 0);
        expectCanonicalMono(output, c.rate);
        const std::optional<speech::PcmView> wav = speech::PcmView::open(output);
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->frameCount(), mpg123Length(input));
        if (c.sourceSamples >= 0) {
            EXPECT_EQ(wav->frameCount(), c.sourceSamples);
        }
        // As loud as ffmpeg's own decoding, mixed down to mono.
        const double expectedRms = ffmpegMonoRms(input);
        // Guards the comparison below: if ffmpeg gave nothing, the expected value and its 2 %
        // tolerance would both be 0, and a silent output would pass.
        EXPECT_GT(expectedRms, 1000.0);
        EXPECT_NEAR(rms(wav->readMono(0, wav->frameCount())), expectedRms, expectedRms * 0.02);
    }
}

// Stereo is mixed down, not one channel taken: channels of opposite sign cancel out.
TEST_F(Converter, StereoIsMixedDown) {
    // The right channel is the left one negated, so their mean is silence, while either channel
    // alone would keep the tone at full strength. The limit of 100 leaves room for what lossy
    // coding adds.
    const QString input = encode(QStringLiteral("opposite.mp3"),
                                 args({"-af", "pan=stereo|c0=c0|c1=-1*c0", "-c:a", "libmp3lame"}));
    const QString output = ws.filePath(QStringLiteral("opposite.wav"));
    ASSERT_EQ(convert(input, output), 0);
    const std::optional<speech::PcmView> wav = speech::PcmView::open(output);
    ASSERT_TRUE(wav.has_value());
    EXPECT_LT(rms(wav->readMono(0, wav->frameCount())), 100.0);
}

// PCM wave input of any layout is read through the PCM reader and written canonical.
TEST_F(Converter, PcmWavesBecomeCanonicalMono16Bit) {
    // Eight-bit samples are unsigned around 128 and are scaled by 256: 0x80 gives 0, 0x00 gives
    // -32768 and 0xff gives 32512. The second frame, 0x00 and 0xff, thus mixes to -256 / 2 = -128.
    // The LIST chunk before the data means the samples cannot be taken from a fixed offset.
    const QByteArray stereo8 = riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(22050, 2, 8))) +
                                        riffChunk("LIST", QByteArray(10, 'x')) +
                                        riffChunk("data", QByteArray("\x80\x80\x00\xff\xff\xff", 6)));
    // Two extra bytes in the format chunk make the header 12 + 8 + 18 + 8 = 46 bytes long. The
    // lengths of the byte strings are given because they contain zeros, which would otherwise end
    // them.
    const QByteArray header46 = riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(16000, 1, 16), 2)) +
                                         riffChunk("data", QByteArray("\x01\x00\xff\xff\x00\x80", 6)));
    const struct {
        const char* name;
        QByteArray input;
        quint32 rate;
        std::vector<qint16> samples;
    } cases[] = {
        {"8-bit stereo with a LIST chunk", stereo8, 22050, {0, (-32768 + 32512) / 2, 32512}},
        {"a 46-byte header", header46, 16000, {1, -1, -32768}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = ws.writeFile(QStringLiteral("in%1.wav").arg(++n), c.input);
        const QString output = ws.filePath(QStringLiteral("out%1.wav").arg(n));
        ASSERT_EQ(convert(input, output), 0);
        expectCanonicalMono(output, c.rate);
        const std::optional<speech::PcmView> wav = speech::PcmView::open(output);
        ASSERT_TRUE(wav.has_value());
        // Asks for more frames than there are; only the three that exist may come back.
        EXPECT_EQ(wav->readFrames(0, 100), c.samples);
    }
}

// Bad input gives the table's code, writes no file, and leaves an old output as it was.
TEST_F(Converter, BadInputLeavesNothingBehind) {
    const QByteArray mp3 =
        encodedBytes(QStringLiteral("good.mp3"), args({"-c:a", "libmp3lame", "-b:a", "128k"}));
    // Makes sure that the cut at 30001 and the damage from 20000 to 21000 fall inside the sound; 3
    // seconds at 128 kbit/s are about 48000 bytes.
    ASSERT_GT(mp3.size(), 40000);
    // Without an Info frame nothing declares the sound's length.
    const QByteArray withoutInfo = encodedBytes(
        QStringLiteral("noinfo.mp3"), args({"-c:a", "libmp3lame", "-b:a", "128k", "-write_xing", "0"}));
    ASSERT_GT(withoutInfo.size(), 40000);
    QByteArray damaged = mp3;
    // A frame at this bit rate takes about 418 bytes, so 1000 zeros wipe out at least one whole
    // frame, header included, while the file keeps its length.
    damaged.replace(20000, 1000, QByteArray(1000, '\0'));
    // Sixty bytes are whole frames in each format used below (3, 6, 2 and 4 bytes a frame), so the
    // code returned comes from the format and not from a broken last frame.
    auto wave = [](const WavFormat& format) {
        return testsupport::formatAndDataWave(format, QByteArray(60, '\x10'));
    };
    WavFormat floats = WavFormat::pcm(44100, 1, 32);
    // Tag 3 marks floating-point samples in a wave file. The case expects 49, unlike 24-bit PCM,
    // whose tag is accepted and whose sample size gives 47.
    floats.formatTag = 3;
    const struct {
        const char* name;
        QByteArray input;
        qint16 code;
    } cases[] = {
        {"an empty file", QByteArray(), 49},
        {"text", QByteArray("These are the words of lesson one, not a sound.\n"), 49},
        {"an MP3 cut short", mp3.left(30001), 49},
        {"an MP3 without an Info frame cut short in a frame", withoutInfo.left(30001), 49},
        {"an MP3 with damaged frames", damaged, 49},
        {"only an ID3 tag", mp3.left(40), 49},
        {"24-bit PCM", wave(WavFormat::pcm(44100, 1, 24)), 47},
        {"three channels", wave(WavFormat::pcm(44100, 3, 16)), 50},
        {"a sample rate of 0", wave(WavFormat::pcm(0, 1, 16)), 51},
        {"floating-point samples", wave(floats), 49},
    };
    ws.makeFolder(QStringLiteral("out"));
    // The old output has a folder to itself, apart from the inputs, so that the listing below,
    // hidden files included, would show any temporary file left by a failed conversion.
    const QString output = ws.writeFile(QStringLiteral("out/old.wav"), "the old output");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wave input is also named .mp3 here, and still gets the codes for wave formats: the
        // content decides how a file is read, not its name.
        const QString input = ws.writeFile(QStringLiteral("bad%1.mp3").arg(++n), c.input);
        EXPECT_EQ(convert(input, output), c.code);
        EXPECT_EQ(ws.readFile(QStringLiteral("out/old.wav")), "the old output");
        EXPECT_EQ(QDir(ws.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("old.wav")});
    }
}

TEST_F(Converter, AnOutputThatCannotBeMadeGivesCode42) {
    // The input is a good sound, so the output path alone can cause the code. The paths lead
    // through folders that do not exist, through a plain file, to an existing folder and to a
    // drive.
    const QString input = encode(QStringLiteral("tone.mp3"), args({"-c:a", "libmp3lame"}), 0.5);
    ws.writeFile(QStringLiteral("plain"), "a file, not a folder");
    ws.makeFolder(QStringLiteral("folder.wav"));
    for (const QString& output :
         {ws.filePath(QStringLiteral("no/such/folder/out.wav")), ws.filePath(QStringLiteral("plain/out.wav")),
          ws.filePath(QStringLiteral("folder.wav")), QStringLiteral("D:\\out.wav")}) {
        SCOPED_TRACE(output.toStdString());
        EXPECT_EQ(convert(input, output), 42);
    }
    // The converter must not create the folders that an output path lacks.
    EXPECT_FALSE(QFile::exists(ws.filePath(QStringLiteral("no"))));
}

// A conversion replaces an older output of the same name whole.
TEST_F(Converter, ReplacesAnOlderOutput) {
    const QString input = encode(QStringLiteral("short.mp3"), args({"-c:a", "libmp3lame", "-q:a", "4"}), 0.5);
    // Far longer than the new sound, so that old bytes left behind the new ones would show in the
    // size.
    const QString output = ws.writeFile(QStringLiteral("out.wav"), QByteArray(500000, 'x'));
    ASSERT_EQ(convert(input, output), 0);
    expectCanonicalMono(output, 44100);
    // Half a second at 44100 is 22050 samples of 2 bytes, after the 44-byte header: 44144 bytes in
    // all.
    EXPECT_EQ(QFileInfo(output).size(), 44 + 2 * 22050);
}
