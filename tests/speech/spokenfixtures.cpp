#include "spokenfixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/media/resampler.h"
#include "speech/audio/pcmview.h"

namespace testsupport {

QString spokenSentenceFile(const QString& text, const QString& folder, const QString& voice,
                           int wordsPerMinute) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (program.isEmpty())
        return {};
    const QString path = folder + QStringLiteral("/spoken.wav");
    QProcess espeak;
    espeak.start(program, {QStringLiteral("-v"), voice, QStringLiteral("-s"), QString::number(wordsPerMinute),
                           QStringLiteral("-w"), path, text});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
        return {};
    return path;
}

namespace {

// Speech at `rate` at the microphone's 44.1 kHz, with half a second of silence before and a
// second after, as the microphone gives a sentence said into a quiet room.
std::vector<qint16> framedSentence(std::vector<qint16> speech, int rate) {
    if (rate != 44100)
        speech = platform::resampleMono16(speech, rate, 44100);
    std::vector<qint16> samples(44100 / 2, 0);
    samples.insert(samples.end(), speech.begin(), speech.end());
    samples.insert(samples.end(), 44100, 0);
    return samples;
}

}  // namespace

std::vector<qint16> spokenSentence(const QString& text, const QString& voice, int wordsPerMinute) {
    QTemporaryDir folder;
    const QString path = spokenSentenceFile(text, folder.path(), voice, wordsPerMinute);
    if (path.isEmpty())
        return {};
    const auto view = speech::PcmView::open(path);
    if (!view)
        return {};
    return framedSentence(view->readMono(0, view->frameCount()), view->sampleRate());
}

const char* synthesiserName(Synthesiser synthesiser) {
    switch (synthesiser) {
    case Synthesiser::EspeakNg: return "espeak-ng";
    case Synthesiser::Flite: return "flite";
    case Synthesiser::Festival: return "festival";
    }
    return "";
}

std::vector<qint16> synthesizedSentence(Synthesiser synthesiser, const QString& text, const QString& voice,
                                        int wordsPerMinute) {
    if (synthesiser == Synthesiser::EspeakNg)
        return spokenSentence(text, voice, wordsPerMinute);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/spoken.wav");
    QProcess process;
    if (synthesiser == Synthesiser::Flite) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("flite"));
        if (program.isEmpty())
            return {};
        // Flite speaks a voice it lacks in its default one: only a voice it lists counts.
        QProcess list;
        list.start(program, {QStringLiteral("-lv")});
        if (!list.waitForFinished(30000) ||
            !QString::fromUtf8(list.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts).contains(voice))
            return {};
        process.start(program, {QStringLiteral("-voice"), voice, QStringLiteral("-t"), text, QStringLiteral("-o"), path});
    } else {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("text2wave"));
        if (program.isEmpty())
            return {};
        // The text goes in on the standard input; the voice is a Scheme call of its own.
        process.start(program, {QStringLiteral("-eval"), QStringLiteral("(voice_%1)").arg(voice), QStringLiteral("-o"), path});
        process.write(text.toUtf8());
        process.closeWriteChannel();
    }
    // Festival without the voice says so and writes nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return recordedSentence(path);
}

QString speakerTestFolder() {
    return QStringLiteral("/usr/share/sounds/alsa/");
}

QString recordingsFolder() {
    return QStringLiteral("/usr/share/pocketsphinx/test/data/");
}

std::vector<qint16> recordedSentence(const QString& path) {
    if (path.endsWith(QStringLiteral(".wav"))) {
        const auto view = speech::PcmView::open(path);
        if (!view)
            return {};
        return framedSentence(view->readMono(0, view->frameCount()), view->sampleRate());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<qint16> samples(size_t(bytes.size()) / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return framedSentence(std::move(samples), 16000);
}

std::vector<qint16> whiteNoise() {
    std::mt19937 random(27);
    std::normal_distribution<double> noise(0, 3000);
    std::vector<qint16> samples(2 * 44100);
    for (qint16& sample : samples)
        sample = static_cast<qint16>(std::clamp(noise(random), -32768.0, 32767.0));
    return samples;
}

std::vector<qint16> silence() {
    return std::vector<qint16>(2 * 44100, 0);
}

namespace {

constexpr double Rate = 44100;

qint16 clipped(double value) {
    return static_cast<qint16>(std::clamp(std::round(value), -32768.0, 32767.0));
}

// A two-pole resonance at `frequency` Hz with a bandwidth of `bandwidth` Hz: the ring of a
// cavity such as the throat or the mouth.
class Resonance {
public:
    Resonance(double frequency, double bandwidth)
        : r_(std::exp(-std::numbers::pi * bandwidth / Rate)),
          c_(2 * r_ * std::cos(2 * std::numbers::pi * frequency / Rate)) {}
    double operator()(double x) {
        const double y = x + c_ * y1_ - r_ * r_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double r_, c_, y1_ = 0, y2_ = 0;
};

// The sound with half a second of silence before and a second after, its loudest sample at
// `peak`.
std::vector<qint16> framedAtPeak(const std::vector<double>& sound, double peak) {
    double loudest = 0;
    for (double v : sound)
        loudest = std::max(loudest, std::abs(v));
    std::vector<qint16> samples(size_t(Rate / 2), 0);
    for (double v : sound)
        samples.push_back(clipped(loudest > 0 ? v * peak / loudest : 0));
    samples.insert(samples.end(), size_t(Rate), 0);
    return samples;
}

}  // namespace

std::vector<qint16> noise(NoiseColour colour, double spread, double seconds, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> white(0, 1);
    std::vector<double> values(size_t(seconds * Rate));
    double brown = 0;
    for (double& v : values) {
        // Brown noise: white noise summed with a slow leak, so that its power falls with the
        // frequency, as the rumble of traffic or wind does.
        brown = 0.995 * brown + white(random);
        v = colour == NoiseColour::White ? white(random) : brown;
    }
    double power = 0;
    for (double v : values)
        power += v * v;
    const double scale = values.empty() ? 0 : spread / std::sqrt(power / double(values.size()));
    std::vector<qint16> samples;
    samples.reserve(values.size());
    for (double v : values)
        samples.push_back(clipped(v * scale));
    return samples;
}

std::vector<qint16> mainsHum(double amplitude, double seconds) {
    std::vector<qint16> samples(size_t(seconds * Rate));
    const double harmonics[] = {1, 0.5, 0.3, 0.2};
    for (size_t i = 0; i < samples.size(); ++i) {
        double v = 0;
        for (size_t h = 0; h < std::size(harmonics); ++h)
            v += harmonics[h] * std::sin(2 * std::numbers::pi * 50 * double(h + 1) * double(i) / Rate);
        samples[i] = clipped(amplitude * v / 2);
    }
    return samples;
}

std::vector<qint16> claps(int count) {
    std::mt19937 random(11);
    std::normal_distribution<double> white(0, 1);
    std::vector<double> sound;
    for (int c = 0; c < count; ++c) {
        // A crack of a few milliseconds ringing around 1.5 kHz, then a pause.
        Resonance ring(1500, 800);
        for (size_t i = 0; i < size_t(0.4 * Rate); ++i) {
            const double t = double(i) / Rate;
            sound.push_back(ring(white(random) * std::exp(-t / 0.008)));
        }
    }
    return framedAtPeak(sound, 20000);
}

std::vector<qint16> coughs(int count, unsigned take) {
    std::mt19937 random(take);
    std::uniform_real_distribution<double> vary(0.85, 1.15);
    std::normal_distribution<double> white(0, 1);
    std::vector<double> sound;
    for (int c = 0; c < count; ++c) {
        // A burst of air through the open throat: noise shaped by the throat's and the mouth's
        // resonances, voiced at its onset, dying away within a few tenths of a second.
        const double pitch = 150 * vary(random);
        Resonance throat(700 * vary(random), 300);
        Resonance mouth(1600 * vary(random), 500);
        const double length = 0.35 * vary(random);
        double phase = 0;
        for (size_t i = 0; i < size_t(length * Rate); ++i) {
            const double t = double(i) / Rate;
            const double attack = std::min(1.0, t / 0.005);
            phase += pitch / Rate;
            const double voiced = (phase - std::floor(phase) - 0.5) * std::exp(-t / 0.05) * 3;
            const double breath = white(random) * std::exp(-t / 0.12);
            const double excitation = attack * (breath + voiced);
            sound.push_back(throat(excitation) + 0.6 * mouth(excitation));
        }
        sound.insert(sound.end(), size_t(0.25 * vary(random) * Rate), 0.0);
    }
    return framedAtPeak(sound, 16000);
}

}  // namespace testsupport
