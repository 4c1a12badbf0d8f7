// Converting course sounds to PCM wave files, and resampling a learner's take for the recogniser.
//
// A 30-second MP3 (mono and stereo, made by ffmpeg when the program starts) converted to a
// canonical wave file against libmpg123 decoding the same file with its defaults and nothing
// else (goal: at most 1.5 times). Converting over an existing file is shown apart: on ext4 the
// rename that replaces a file waits for the new file's blocks to be written (the file system's
// guard for replace-by-rename), which costs about as much again as the decoding on a plain
// disk; the model cut removes its files first. Beside: 30 seconds of a 44.1 kHz take resampled
// to 16 kHz at once and in the 100 ms pieces a recorder hands over.
#include <benchmark/benchmark.h>
#include <mpg123.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>

#include "common/ratiotable.h"
#include "platform/media/resampler.h"
#include "speech/audio/oggclass.h"

namespace {

constexpr int SoundSeconds = 30;

QTemporaryDir& workFolder() {
    static QTemporaryDir folder;
    return folder;
}

// A 30-second MP3 of speech-like sound (a tone swept through the voice's range), mono or
// stereo at 128 kbit/s; empty when ffmpeg could not make it.
QString soundFile(bool stereo) {
    const QString path =
        workFolder().filePath(stereo ? QStringLiteral("stereo.mp3") : QStringLiteral("mono.mp3"));
    if (QFile::exists(path))
        return path;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    QProcess process;
    process.start(
        ffmpeg,
        {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
         QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("aevalsrc=0.3*sin(2*PI*(200+100*sin(2*PI*t))*t):s=44100:d=%1").arg(SoundSeconds),
         QStringLiteral("-ac"), stereo ? QStringLiteral("2") : QStringLiteral("1"), QStringLiteral("-c:a"),
         QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("128k"), path});
    process.waitForFinished(120000);
    return QFile::exists(path) ? path : QString();
}

// libmpg123 decoding the whole file with its defaults; the samples are dropped.
qint64 bareDecode(const QString& path) {
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    qint64 bytes = 0;
    if (mpg123_open(handle, QFile::encodeName(path).constData()) == MPG123_OK) {
        static unsigned char buffer[64 * 1024];
        size_t done = 0;
        int result = MPG123_OK;
        while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            result = mpg123_read(handle, buffer, sizeof buffer, &done);
            bytes += static_cast<qint64>(done);
        }
    }
    mpg123_close(handle);
    mpg123_delete(handle);
    return bytes;
}

void BM_BareMpg123Decode(benchmark::State& state) {
    const QString path = soundFile(state.range(0) == 2);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the MP3");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bareDecode(path));
}
BENCHMARK(BM_BareMpg123Decode)->ArgName("channels")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ConvertMp3ToWav(benchmark::State& state) {
    const QString path = soundFile(state.range(0) == 2);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the MP3");
        return;
    }
    const bool replace = state.range(1) == 1;
    const QString output = workFolder().filePath(QStringLiteral("converted.wav"));
    for (auto _ : state) {
        if (!replace)
            QFile::remove(output);
        const auto start = std::chrono::steady_clock::now();
        if (speech::OGGClass().convertMP3ToWav(path, output) != 0) {
            state.SkipWithError("the conversion failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_ConvertMp3ToWav)
    ->ArgNames({"channels", "replace"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Resample30sTake(benchmark::State& state) {
    const bool inPieces = state.range(0) == 1;
    std::vector<qint16> take(44100 * SoundSeconds);
    for (size_t i = 0; i < take.size(); ++i)
        take[i] =
            static_cast<qint16>(8000.0 * std::sin(2.0 * M_PI * 300.0 * static_cast<double>(i) / 44100.0));
    const size_t piece = 4410;  // 100 ms
    for (auto _ : state) {
        if (!inPieces) {
            benchmark::DoNotOptimize(platform::resampleMono16(take, 44100, 16000));
            continue;
        }
        platform::MonoResampler resampler(44100, 16000);
        size_t made = 0;
        for (size_t at = 0; at < take.size(); at += piece)
            made += resampler
                        .process(std::span<const qint16>(take).subspan(at, std::min(piece, take.size() - at)))
                        .size();
        made += resampler.finish().size();
        benchmark::DoNotOptimize(made);
    }
}
BENCHMARK(BM_Resample30sTake)->ArgName("pieces")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const bool conversionRows = [] {
    for (const int channels : {1, 2}) {
        const std::string sound = channels == 1 ? "30 s mono MP3" : "30 s stereo MP3";
        const std::string bare = "BM_BareMpg123Decode/channels:" + std::to_string(channels);
        const std::string convert = "BM_ConvertMp3ToWav/channels:" + std::to_string(channels);
        benchsupport::Ratio row{"Converting a " + sound + " to a wave file: vs bare libmpg123 decode",
                                {convert + "/replace:0"},
                                {bare}};
        row.goal = benchsupport::Goal::AtMost;
        row.goalValue = 1.5;
        row.beside = {{"BM_Resample30sTake/pieces:0", "", "resampling a 30 s take to 16 kHz"},
                      {"BM_Resample30sTake/pieces:1", "", "in 100 ms pieces"}};
        benchsupport::addRatio(row);
        benchsupport::addRatio(
            {"Converting a " + sound + " over an existing wave file: vs bare libmpg123 decode",
             {convert + "/replace:1"},
             {bare}});
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // for the ffmpeg process
    return benchsupport::runBenchmarks(argc, argv);
}
