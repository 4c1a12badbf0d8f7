/*
 * Speaks a list of lines into one 16-bit mono wave by running espeak-ng once per line. Each line
 * is written to a temporary wave, read back, trimmed of its silent tail and appended, with its
 * start and end in milliseconds noted. The first line fixes the sample rate for the whole sound. A
 * failure on any line ends the run with an error and no sound.
 */
#include "democourse/speech.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/media/wavformat.h"

namespace democourse {
namespace {

constexpr int kWordsPerMinute = 140;
constexpr int kSpeakTimeoutMs = 30000;
// espeak-ng ends every sentence with a few hundred milliseconds of silence; a line's end is
// where its voice ends, so the tail is cut down to this.
constexpr int kTailKeptMs = 60;
// Compared with the absolute value of a 16-bit sample, so quiet noise still counts as silence.
constexpr int kSilenceLevel = 200;

struct SpokenWave {
    platform::WavFormat format;
    QByteArray samples;  // 16-bit mono
};

// Returns the wave's samples without their header, or sets `error` and returns nothing.
std::optional<SpokenWave> speak(const LineToSpeak& line, const QString& wavePath, QString& error) {
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), line.voice, QStringLiteral("-s"), QString::number(kWordsPerMinute),
                  QStringLiteral("-w"), wavePath, QStringLiteral("--stdin")});
    if (!espeak.waitForStarted()) {
        error = QStringLiteral("espeak-ng does not start (install it with scripts/setup)");
        return std::nullopt;
    }
    espeak.write(line.text.toUtf8());
    // espeak-ng reads its standard input to the end, so without this it would wait for more text
    // until the timeout.
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(kSpeakTimeoutMs) || espeak.exitCode() != 0) {
        error = QStringLiteral("espeak-ng failed on \"%1\": %2")
                    .arg(line.text, QString::fromLocal8Bit(espeak.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    QFile file(wavePath);
    const std::optional<platform::WavLayout> layout = platform::readWavLayout(wavePath);
    // The trimming and joining below assume two bytes per sample and one channel, so any other
    // layout is refused here.
    if (!layout || !layout->format.isPcm() || layout->format.bitsPerSample != 16 ||
        layout->format.channels != 1 || !file.open(QIODevice::ReadOnly) || !file.seek(layout->dataOffset)) {
        error = QStringLiteral("espeak-ng wrote no 16-bit mono wave for \"%1\"").arg(line.text);
        return std::nullopt;
    }
    return SpokenWave{layout->format, file.read(layout->dataLength)};
}

// Cuts the silence after the voice, keeping kTailKeptMs of it.
void trimTail(SpokenWave& line) {
    const auto* samples = reinterpret_cast<const qint16*>(line.samples.constData());
    // Ends one past the last sample that reaches the level, or at 0 when the whole line is silent.
    qsizetype last = line.samples.size() / 2;
    while (last > 0 && std::abs(samples[last - 1]) < kSilenceLevel)
        --last;
    // In bytes: at 22050 Hz, 60 ms is 1323 samples or 2646 bytes, so a voice ending at sample
    // 10000 keeps 22646. A shorter tail is left alone, not padded.
    const qint64 kept = last * 2 + platform::wavMsToBytes(line.format, kTailKeptMs);
    if (kept < line.samples.size())
        line.samples.truncate(kept);
}

}  // namespace

// `leadMs` of silence goes both before the first line and after the last, `gapMs` between
// neighbours.
SpeechResult speakLines(const std::vector<LineToSpeak>& lines, int leadMs, int gapMs) {
    QTemporaryDir folder;
    if (!folder.isValid())
        return {std::nullopt, QStringLiteral("no temporary folder for the speech")};
    SpeechResult result;
    JoinedSound joined;
    QByteArray samples;
    std::optional<platform::WavFormat> format;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<SpokenWave> spoken =
            speak(lines[i], folder.filePath(QStringLiteral("line%1.wav").arg(i)), result.error);
        if (!spoken)
            return result;
        trimTail(*spoken);
        // An unset format marks the first line, which gets the lead instead of a gap.
        if (!format) {
            format = spoken->format;
            samples.fill(0, platform::wavMsToBytes(*format, leadMs));
        } else if (spoken->format.sampleRate != format->sampleRate) {
            return {std::nullopt, QStringLiteral("espeak-ng changed its sample rate between lines")};
        } else {
            samples.append(QByteArray(platform::wavMsToBytes(*format, gapMs), '\0'));
        }
        // Times come from the bytes joined so far, so rounding does not add up over lines. With a
        // lead of 500, a gap of 300 and a first line of 1000 ms, the lines start at 500 and 1800.
        const int start = static_cast<int>(platform::wavBytesToMs(*format, samples.size()));
        samples.append(spoken->samples);
        joined.lines.push_back({start, static_cast<int>(platform::wavBytesToMs(*format, samples.size()))});
    }
    if (!format)
        return {std::nullopt, QStringLiteral("nothing to speak")};
    samples.append(QByteArray(platform::wavMsToBytes(*format, leadMs), '\0'));
    // The header holds the data length, so it is made only after the last silence is appended.
    joined.wave = platform::canonicalWavHeader(*format, static_cast<quint32>(samples.size())) + samples;
    result.sound = std::move(joined);
    return result;
}

}  // namespace democourse
