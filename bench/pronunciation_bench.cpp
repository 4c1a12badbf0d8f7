// Scoring a learner's take in the pronunciation window: a 5-second model and a 5-second attempt
// (44.1 kHz, 16-bit mono wave files) read, both envelopes drawn for the window's graphs, the
// gauges set and the comparison chart's windows made, against reading the two files' bytes
// and nothing else (goal: at most twice). The files stay in the page cache, as a take the
// recogniser has just written does.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "common/ratiotable.h"
#include "platform/media/wavformat.h"
#include "speech/pronunciation/envelope.h"
#include "speech/pronunciation/loudnesscharts.h"
#include "speech/pronunciation/pcmsound.h"

namespace {

constexpr int TakeSeconds = 5;
constexpr QSize GraphSize(480, 130);

QTemporaryDir& workFolder() {
    static QTemporaryDir folder;
    return folder;
}

// A 5-second take of a swept tone; `pitch` tells the model from the attempt.
QString takeFile(const QString& name, double pitch) {
    const QString path = workFolder().filePath(name);
    if (QFile::exists(path))
        return path;
    const qint64 samples = 44100LL * TakeSeconds;
    QByteArray data(samples * 2, '\0');
    for (qint64 i = 0; i < samples; ++i) {
        const double t = double(i) / 44100.0;
        const auto value =
            static_cast<qint16>(12000.0 * std::sin(2.0 * M_PI * (pitch + 80.0 * std::sin(t)) * t));
        qToLittleEndian<qint16>(value, data.data() + 2 * i);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(platform::canonicalWavHeader(platform::WavFormat::pcm(44100, 1, 16), data.size()));
        file.write(data);
    }
    return path;
}

void BM_ReadTwoTakes(benchmark::State& state) {
    const QString model = takeFile(QStringLiteral("model.wav"), 220);
    const QString attempt = takeFile(QStringLiteral("attempt.wav"), 240);
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& path : {model, attempt}) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadTwoTakes)->Unit(benchmark::kMicrosecond);

void BM_ScoreATake(benchmark::State& state) {
    const QString modelPath = takeFile(QStringLiteral("model.wav"), 220);
    const QString attemptPath = takeFile(QStringLiteral("attempt.wav"), 240);
    for (auto _ : state) {
        const std::optional<speech::PcmSound> model = speech::readPcmSound(modelPath);
        const std::optional<speech::PcmSound> attempt = speech::readPcmSound(attemptPath);
        if (!model || !attempt) {
            state.SkipWithError("the takes cannot be read");
            return;
        }
        const speech::Envelope modelEnvelope = speech::envelopeOf(*model, GraphSize);
        const speech::Envelope attemptEnvelope = speech::envelopeOf(*attempt, GraphSize);
        const speech::Gauges gauges = speech::gaugesOf(modelEnvelope.values, attemptEnvelope.values);
        const speech::ComparisonChart chart = speech::makeComparisonChart(&*model, &*attempt);
        benchmark::DoNotOptimize(gauges.score());
        benchmark::DoNotOptimize(chart.rowCount);
    }
}
BENCHMARK(BM_ScoreATake)->Unit(benchmark::kMicrosecond);

const bool scoringRow = [] {
    benchsupport::Ratio row{"Scoring a 5 s take (envelopes, gauges, chart windows): vs reading the two files",
                            {"BM_ScoreATake"},
                            {"BM_ReadTwoTakes"}};
    row.goal = benchsupport::Goal::AtMost;
    row.goalValue = 2;
    return benchsupport::addRatio(row);
}();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
