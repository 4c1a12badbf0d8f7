// Drawing a sound in the sound-script editor's waveform view: a 10-minute 44.1 kHz sound against
// a 10-second one (goal: at most 2 times). Both are longer than the graph is wide, so each draws
// its 9999 columns, every column reading its one frame by seeking; the drawing costs the same
// whatever the sound's length. The drawing is the whole of it: the work copy's header read, the
// frames read and the graph's image drawn.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

#include "common/ratiotable.h"
#include "platform/media/wavformat.h"
#include "speech/waveform/wavegraphimage.h"
#include "speech/waveform/waveviewmodel.h"

namespace {

QTemporaryDir& workFolder() {
    static QTemporaryDir folder;
    return folder;
}

// A 16-bit mono wave of `seconds` at 44.1 kHz holding a sweep, written once per run.
QString soundOf(int seconds) {
    const QString path = workFolder().filePath(QStringLiteral("sound%1.wav").arg(seconds));
    if (QFile::exists(path))
        return path;
    const quint32 frames = 44100u * static_cast<quint32>(seconds);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(platform::canonicalWavHeader(platform::WavFormat::pcm(44100, 1, 16), frames * 2));
    QByteArray block(44100 * 2, '\0');
    for (int i = 0; i < 44100; ++i) {
        const qint16 v = static_cast<qint16>((i * 37) % 20000 - 10000);
        block[2 * i] = static_cast<char>(v & 0xFF);
        block[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    for (int s = 0; s < seconds; ++s)
        file.write(block);
    return path;
}

void BM_DrawWaveGraph(benchmark::State& state) {
    const QString path = soundOf(static_cast<int>(state.range(0)));
    speech::WaveViewModel model;
    const QPalette palette;
    qint64 framesRead = 0;
    for (auto _ : state) {
        if (!model.loadFileData(path)) {
            state.SkipWithError("the sound could not be drawn");
            return;
        }
        benchmark::DoNotOptimize(speech::drawWaveGraphImage(model.plot(), 0, palette));
        framesRead = model.plot().framesRead;
    }
    state.counters["frames read"] = static_cast<double>(framesRead);
}
BENCHMARK(BM_DrawWaveGraph)->ArgName("seconds")->Arg(10)->Arg(600)->Unit(benchmark::kMillisecond);

const bool drawingRows = [] {
    benchsupport::Ratio row{"Drawing a 10-minute 44.1 kHz sound in the waveform view: vs a 10-second one",
                            {"BM_DrawWaveGraph/seconds:600"},
                            {"BM_DrawWaveGraph/seconds:10"}};
    row.goal = benchsupport::Goal::AtMost;
    row.goalValue = 2.0;
    row.beside = {{"BM_DrawWaveGraph/seconds:600", "frames read", "frames read of 26,460,000"}};
    benchsupport::addRatio(row);
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);  // the palette and the image's painter
    return benchsupport::runBenchmarks(argc, argv);
}
