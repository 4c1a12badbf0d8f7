// Decoding an utterance of about 2 s against a grammar of 30 phrases on PocketSphinx: the
// decode time divided by the audio's length must stay under 0.2, so that the learner hears the
// result at once. The decoder's one-off start (model and dictionary loaded) is reported beside it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/ratiotable.h"
#include "platform/components/components.h"
#include "platform/media/resampler.h"
#include "platform/speech/speechdecoder.h"
#include "speech/audio/pcmview.h"
#include "speech/recognition/commandgrammar.h"

namespace {

const char* const ThirtyLines =
    "Good morning/How are you/I am fine thank you/What is your name/My name is Tom/Where do you live/"
    "I live in London/Close window/Play my voice/Open the book/Where is the station/It is near the park/"
    "I really like it/Do you like tea/Yes I do/No I don't/What time is it/It is ten o'clock/"
    "Can you help me/Of course/Thank you very much/You are welcome/See you tomorrow/Goodbye/"
    "How much is it/It is five dollars/Is this your car/Yes it is/Please sit down/Let's go home";

std::vector<qint16> spoken(const QString& text) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/line.wav");
    if (QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("en-us"),
                                                        QStringLiteral("-w"), path, text}) != 0)
        return {};
    const auto view = speech::PcmView::open(path);
    if (!view)
        return {};
    std::vector<qint16> samples =
        platform::resampleMono16(view->readMono(0, view->frameCount()), view->sampleRate(), 44100);
    samples.insert(samples.begin(), 44100 / 4, 0);
    samples.insert(samples.end(), 44100 * 3 / 4, 0);
    return samples;
}

std::unique_ptr<platform::SpeechDecoder> makeDecoder() {
    QString error;
    auto decoder = platform::SpeechDecoder::create(platform::defaultSpeechModelFolder(), &error);
    if (!decoder)
        return nullptr;
    const speech::CommandGrammar grammar(QString::fromLatin1(ThirtyLines));
    if (!decoder->setGrammar(grammar.toJsgf(), grammar.spokenForms(), &error))
        return nullptr;
    return decoder;
}

void BM_DecoderStart(benchmark::State& state) {
    for (auto _ : state) {
        auto decoder = makeDecoder();
        if (!decoder) {
            state.SkipWithError("no speech model");
            return;
        }
        benchmark::DoNotOptimize(decoder.get());
    }
}
BENCHMARK(BM_DecoderStart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DecodeTwoSeconds(benchmark::State& state) {
    auto decoder = makeDecoder();
    const std::vector<qint16> audio = spoken(QStringLiteral("Where is the station"));
    if (!decoder || audio.empty()) {
        state.SkipWithError("no speech model or no espeak-ng");
        return;
    }
    const double audioSeconds = double(audio.size()) / 44100;
    int recognised = 0;
    platform::SpeechDecoder::Listener listener;
    listener.utteranceEnded = [&](const platform::DecodedUtterance& u) { recognised += u.recognised; };
    decoder->setListener(std::move(listener));
    for (auto _ : state) {
        // In pieces of 20 ms, as the microphone gives them.
        for (size_t at = 0; at < audio.size(); at += 882)
            decoder->feed(std::span(audio).subspan(at, std::min<size_t>(882, audio.size() - at)));
        decoder->finish();
    }
    state.counters["audio_s"] = audioSeconds;
    state.counters["recognised"] = double(recognised) / double(state.iterations());
}
BENCHMARK(BM_DecodeTwoSeconds)->Unit(benchmark::kMillisecond);

// The audio's own length as a time: the baseline of the ratio.
void BM_AudioLength(benchmark::State& state) {
    const double audioSeconds = double(spoken(QStringLiteral("Where is the station")).size()) / 44100;
    for (auto _ : state)
        state.SetIterationTime(audioSeconds);
}
BENCHMARK(BM_AudioLength)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

const bool decodeRow = [] {
    benchsupport::Ratio row{"Decoding a 2 s utterance against 30 phrases: decode time / audio length",
                            {"BM_DecodeTwoSeconds"},
                            {"BM_AudioLength/iterations:1/manual_time"}};
    row.goal = benchsupport::Goal::AtMost;
    row.goalValue = 0.2;
    row.beside = {{"BM_DecoderStart/iterations:3", "", "decoder start"}};
    benchsupport::addRatio(row);
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // for the espeak-ng process
    return benchsupport::runBenchmarks(argc, argv);
}
