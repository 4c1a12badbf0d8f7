#include "spokenfixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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

std::vector<qint16> spokenSentence(const QString& text, const QString& voice, int wordsPerMinute) {
    QTemporaryDir folder;
    const QString path = spokenSentenceFile(text, folder.path(), voice, wordsPerMinute);
    if (path.isEmpty())
        return {};
    const auto view = speech::PcmView::open(path);
    if (!view)
        return {};
    const std::vector<qint16> spoken = view->readMono(0, view->frameCount());
    const std::vector<qint16> resampled = platform::resampleMono16(spoken, view->sampleRate(), 44100);
    std::vector<qint16> samples(44100 / 2, 0);
    samples.insert(samples.end(), resampled.begin(), resampled.end());
    samples.insert(samples.end(), 44100, 0);
    return samples;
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

}  // namespace testsupport
