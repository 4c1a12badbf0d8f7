/*
 * Each case encodes a tone, has ffprobe count its packets by reading the file, then holds MP3Info
 * and getMP3Duration to those figures. The fixture finds both programs before each test and keeps
 * the encoded files in its workspace. A failed ffprobe run is not reported where it happens: it
 * leaves a zero packet count, which the test rejects before comparing anything.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "platform/media/mp3duration.h"
#include "platform/media/mp3info.h"
#include "support/ffmpegsounds.h"
#include "support/tempworkspace.h"

// Durations of MP3 files that ffmpeg encodes at test time, checked against the frame count and
// duration ffprobe reports for the same file.
namespace {

struct Probe {
    // Stays 0 when ffprobe gives no usable count, so callers must check it before relying on
    // either field.
    qint64 packets = 0;  // audio frames, the Xing/Info frame not counted
    double seconds = 0.0;
};

class Mp3FromFfmpeg : public ::testing::Test {
protected:
    void SetUp() override {
        ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        // FAIL is a fatal failure in SetUp, so the test body does not run with an empty program
        // path.
        if (ffmpeg.isEmpty() || ffprobe.isEmpty())
            FAIL() << "these tests need ffmpeg and ffprobe on the PATH (Debian package \"ffmpeg\", see "
                      "scripts/setup)";
    }

    // A 3-second sine tone encoded with the given ffmpeg output options.
    QString encode(const QString& name, const QStringList& options) {
        const QString path = ws.filePath(name);
        // The codec is added to a copy of the options, after those of the case, so a row need not
        // name it.
        const QString error = testsupport::encodeTone(
            path, QStringList(options) << QStringLiteral("-c:a") << QStringLiteral("libmp3lame"));
        // ASSERT_TRUE cannot be used in a function that returns a value, so the path comes back
        // even when encoding failed.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }

    // Reads "key=value" lines: "nb_read_packets=116" gives 116, the part after the first "=". Text
    // that is not a number converts to 0.
    Probe probe(const QString& path) {
        const QString out =
            run(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                          QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_packets,duration"),
                          QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path})
                .first;
        Probe p;
        for (const QString& line : out.split(u'\n')) {
            if (line.startsWith(QStringLiteral("nb_read_packets=")))
                p.packets = line.section(u'=', 1).toLongLong();
            else if (line.startsWith(QStringLiteral("duration=")))
                p.seconds = line.section(u'=', 1).toDouble();
        }
        return p;
    }

    // Gives standard output first and standard error second. A program that cannot start, or runs
    // past 60 seconds, gives an empty output and a message in second.
    static std::pair<QString, QString> run(const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        if (!process.waitForFinished(60000))
            return {QString(), QStringLiteral("did not finish: ") + program};
        return {QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString ffmpeg;
    QString ffprobe;
    testsupport::TempWorkspace ws;
};

TEST_F(Mp3FromFfmpeg, DurationsMatchFfprobe) {
    // The rows with "-write_xing 0" have no frame count in the file, so the reader must work it
    // out from the audio bytes.
    const struct {
        const char* what;
        QStringList options;
        bool vbr;
        int sampleRate;
        bool countFromHeader;  // a Xing or Info header gives the frame count
    } cases[] = {
        {"CBR with an Info header", {QStringLiteral("-b:a"), QStringLiteral("128k")}, false, 44100, true},
        {"CBR mono, no Xing header, no ID3 tags",
         {QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-b:a"), QStringLiteral("64k"),
          QStringLiteral("-write_xing"), QStringLiteral("0"), QStringLiteral("-id3v2_version"),
          QStringLiteral("0")},
         false,
         44100,
         false},
        {"CBR with ID3v1 and ID3v2 tags",
         {QStringLiteral("-b:a"), QStringLiteral("96k"), QStringLiteral("-write_xing"), QStringLiteral("0"),
          QStringLiteral("-write_id3v1"), QStringLiteral("1"), QStringLiteral("-metadata"),
          QStringLiteral("title=Lesson")},
         false,
         44100,
         false},
        {"VBR", {QStringLiteral("-q:a"), QStringLiteral("4")}, true, 44100, true},
        {"VBR MPEG-2 at 22050 Hz",
         {QStringLiteral("-ar"), QStringLiteral("22050"), QStringLiteral("-q:a"), QStringLiteral("6")},
         true,
         22050,
         true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString path = encode(QStringLiteral("tone%1.mp3").arg(++n), c.options);
        const Probe expected = probe(path);
        ASSERT_GT(expected.packets, 0) << c.what;
        platform::MP3Info info;
        ASSERT_TRUE(info.readMP3Info(path)) << c.what;
        EXPECT_EQ(info.isVBR(), c.vbr) << c.what;
        EXPECT_EQ(info.samplerate(), c.sampleRate) << c.what;
        // The length of one frame is the tolerance for the duration: 1152 * 1000 / 44100 is about
        // 26.12 ms, and 576 samples at 22050 Hz give the same.
        const double frameMs = info.samplesPerFrame() * 1000.0 / c.sampleRate;
        if (c.countFromHeader) {
            EXPECT_EQ(info.frames(), expected.packets) << c.what;
        } else {  // counted from the audio bytes: padded frames make the count approximate
            EXPECT_NEAR(static_cast<double>(info.frames()), static_cast<double>(expected.packets), 1.0)
                << c.what;
        }
        EXPECT_NEAR(platform::getMP3Duration(path), expected.seconds * 1000.0, frameMs + 0.5) << c.what;
        if (c.vbr) {
            // In bits per second; only a lower bound, since the average rate of a VBR file depends
            // on the encoder.
            EXPECT_GT(info.bitRate(), 8000) << c.what;
        }
    }
}

}  // namespace
