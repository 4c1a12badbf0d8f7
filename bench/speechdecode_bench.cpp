// Decoding an utterance of about 2 s against a grammar of 30 phrases on PocketSphinx: the
// decode time divided by the audio's length must stay under 0.2, so that the learner hears the
// result at once. The decoder's one-off start (model and dictionary loaded) is reported beside it.
//
// The program's decode against a bare PocketSphinx decode of the same audio with the same
// grammar and PocketSphinx's settings (start, the whole buffer at once, end, the hypothesis):
// once as a window that shows the words heard so far listens, once as one that does not. Both
// sides are the thread's CPU time, so that other work on a shared machine does not weigh on
// either.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ctime>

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

// The decoder and the utterance of a benchmark; false, the benchmark skipped, when either is
// missing.
bool setUp(benchmark::State& state, std::unique_ptr<platform::SpeechDecoder>& decoder, std::vector<qint16>& audio) {
    decoder = makeDecoder();
    audio = spoken(QStringLiteral("Where is the station"));
    if (decoder && !audio.empty())
        return true;
    state.SkipWithError("no speech model or no espeak-ng");
    return false;
}

// In pieces of 20 ms, as the microphone gives them, then the stream's end.
void hearAsFromTheMicrophone(platform::SpeechDecoder& decoder, const std::vector<qint16>& audio) {
    for (size_t at = 0; at < audio.size(); at += 882)
        decoder.feed(std::span(audio).subspan(at, std::min<size_t>(882, audio.size() - at)));
    decoder.finish();
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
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
    std::unique_ptr<platform::SpeechDecoder> decoder;
    std::vector<qint16> audio;
    if (!setUp(state, decoder, audio))
        return;
    const double audioSeconds = double(audio.size()) / 44100;
    int recognised = 0;
    platform::SpeechDecoder::Listener listener;
    listener.utteranceEnded = [&](const platform::DecodedUtterance& u) { recognised += u.recognised; };
    decoder->setListener(std::move(listener));
    for (auto _ : state)
        hearAsFromTheMicrophone(*decoder, audio);
    state.counters["audio_s"] = audioSeconds;
    state.counters["recognised"] = double(recognised) / double(state.iterations());
}
BENCHMARK(BM_DecodeTwoSeconds)->Unit(benchmark::kMillisecond);

// The program's path: 44.1 kHz pieces of 20 ms as the microphone gives them, resampled, the
// voice activity looked at, the utterance decided. With hypotheses the listener takes the words
// heard so far, as the sentence window does.
void decodeAsTheProgram(benchmark::State& state, bool hypotheses) {
    std::unique_ptr<platform::SpeechDecoder> decoder;
    std::vector<qint16> audio;
    if (!setUp(state, decoder, audio))
        return;
    int recognised = 0;
    int told = 0;
    platform::SpeechDecoder::Listener listener;
    listener.utteranceEnded = [&](const platform::DecodedUtterance& u) { recognised += u.recognised; };
    if (hypotheses)
        listener.hypothesis = [&](const QString&, qint64) { ++told; };
    decoder->setListener(std::move(listener));
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        hearAsFromTheMicrophone(*decoder, audio);
        state.SetIterationTime(threadCpuSeconds() - start);
    }
    state.counters["recognised"] = double(recognised) / double(state.iterations());
    state.counters["hypotheses"] = double(told) / double(state.iterations());
}

void BM_DecodeWithHypotheses(benchmark::State& state) {
    decodeAsTheProgram(state, true);
}
BENCHMARK(BM_DecodeWithHypotheses)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DecodeWithoutHypotheses(benchmark::State& state) {
    decodeAsTheProgram(state, false);
}
BENCHMARK(BM_DecodeWithoutHypotheses)->UseManualTime()->Unit(benchmark::kMillisecond);

// The bare decode: the same audio at the model's rate in one buffer, on a PocketSphinx decoder
// of the program's class with its grammar and nothing else.
void BM_BareDecode(benchmark::State& state) {
    std::unique_ptr<platform::SpeechDecoder> decoder;
    std::vector<qint16> audio;
    if (!setUp(state, decoder, audio))
        return;
    const std::vector<qint16> at16k =
        platform::resampleMono16(audio, platform::SpeechDecoder::InputRate, platform::SpeechDecoder::ModelRate);
    int heard = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        const QString words = decoder->decodeBare(at16k);
        state.SetIterationTime(threadCpuSeconds() - start);
        heard += !words.isEmpty();
    }
    state.counters["heard"] = double(heard) / double(state.iterations());
}
BENCHMARK(BM_BareDecode)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    for (const auto& [label, name] :
         {std::pair{"Recognition against a bare PocketSphinx decode of the same audio with the same grammar, "
                    "the words heard so far shown (CPU time)",
                    "BM_DecodeWithHypotheses/manual_time"},
          std::pair{"Recognition against a bare PocketSphinx decode of the same audio with the same grammar, "
                    "no words shown (CPU time)",
                    "BM_DecodeWithoutHypotheses/manual_time"}}) {
        benchsupport::Ratio bare{label, {name}, {"BM_BareDecode/manual_time"}};
        bare.goal = benchsupport::Goal::AtMost;
        bare.goalValue = 1.5;
        benchsupport::addRatio(bare);
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // for the espeak-ng process
    // The speech engines' module is built into the program folder.
    QCoreApplication::addLibraryPath(QStringLiteral(COURSEPLAYER_PROGRAM_DIR));
    return benchsupport::runBenchmarks(argc, argv);
}
