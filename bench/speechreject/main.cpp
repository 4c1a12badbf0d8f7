// How well the sentence window's recogniser tells the expected sentence from everything else:
// for each role-play level and grammar size, the share of utterances of the expected sentence
// it accepts, the share of other utterances (other lines, other sentences, other people's
// recordings, noise, silence and coughs) it rejects, and its real-time factor. Every line of
// each script is in turn the expected sentence, heard by the speech class SR on the real
// PocketSphinx decoder as the sentence window sets it up: the level's lenient mode
// (`JustRolePlay`) and a grammar of the sentence alone, the sentence and the next line, or the
// whole script.
//
// A plain table printer: scripts/bench runs it once after the timed benchmarks. The failures
// are listed on the error output. BENCH_JOBS sets the decoders run side by side (3); the
// real-time factor is each decoder thread's CPU time over the length of the audio it heard,
// so a busy machine does not change it. BENCH_WORDS_SHOWN=1 hears as windows that show the words
// heard so far (the decisions must be the same).
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "coursedata/text/textcleaners.h"
#include "platform/components/components.h"
#include "speech/recognition/sr.h"
#include "speech/sentence/sentencewindowcontroller.h"
#include "speechreject/corpus.h"
#include "speechreject/sharedrecognizer.h"

namespace speechreject {
namespace {

// The values of "OptionRolePLay" a learner can choose, and no choice.
const char* const Levels[] = {"1", "2", "3", ""};

enum class GrammarSize { OneSentence, TwoSentences, WholeScript };
const GrammarSize Sizes[] = {GrammarSize::OneSentence, GrammarSize::TwoSentences, GrammarSize::WholeScript};

const char* sizeName(GrammarSize size) {
    switch (size) {
    case GrammarSize::OneSentence: return "one sentence";
    case GrammarSize::TwoSentences: return "two sentences";
    case GrammarSize::WholeScript: return "whole script";
    }
    return "";
}

// How the other utterances of a trial are counted apart.
enum class Kind { OtherLine, OtherSentence, OtherRecording, Sound };
constexpr int KindCount = 4;

// Shares counted for one row of the table.
struct Tally {
    int said[2] = {0, 0};      // utterances of the expected sentence: generated, recorded
    int accepted[2] = {0, 0};  // … of them accepted
    int others[KindCount] = {};
    int rejected[KindCount] = {};
    double cpuSeconds = 0;
    double audioSeconds = 0;

    void add(const Tally& t) {
        for (int i = 0; i < 2; ++i) {
            said[i] += t.said[i];
            accepted[i] += t.accepted[i];
        }
        for (int k = 0; k < KindCount; ++k) {
            others[k] += t.others[k];
            rejected[k] += t.rejected[k];
        }
        cpuSeconds += t.cpuSeconds;
        audioSeconds += t.audioSeconds;
    }
};

// A wrong decision, for the list of failures.
struct Failure {
    QString level;
    GrammarSize size;
    QString expected;
    bool wronglyAccepted;  // else wrongly rejected
    QString utterance;
};

struct Corpus {
    std::vector<Utterance> utterances;
    std::vector<Script> scripts;
};

// One window: a script's line as the expected sentence with a grammar of one size.
struct Trial {
    int script = 0;
    int line = 0;
    GrammarSize size = GrammarSize::OneSentence;
};

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

QString wordCommands(const Script& script, int line, GrammarSize size) {
    switch (size) {
    case GrammarSize::OneSentence: return {};  // the grammar is built from the sentence
    case GrammarSize::TwoSentences:
        return script.lines[line] + u'/' + script.lines[(line + 1) % script.lines.size()];
    case GrammarSize::WholeScript: return script.lines.join(u'/');
    }
    return {};
}

bool sameWords(const QString& a, const QString& b) {
    return speech::spokenForm(a) == speech::spokenForm(b);
}

// The other utterances a trial hears: other speakers' and voices' other sentences, recordings
// and sounds. Of each other generated sentence two voices, chosen so that every voice is heard
// over the lines of a script.
std::vector<std::pair<const Utterance*, Kind>> othersOf(const Corpus& corpus, const Trial& trial) {
    const Script& script = corpus.scripts[size_t(trial.script)];
    const QString& expected = script.lines[trial.line];
    const int voiceCount = int(voices().size());
    std::vector<std::pair<const Utterance*, Kind>> others;
    QStringList generatedTexts;
    for (const Utterance& u : corpus.utterances) {
        if (!u.said.isEmpty() && sameWords(u.said, expected))
            continue;
        if (u.source == Source::Generated) {
            if (!generatedTexts.contains(u.said))
                generatedTexts.append(u.said);
            const int text = int(generatedTexts.indexOf(u.said));
            const int voice = u.voice;
            const int first = (trial.line + text) % voiceCount;
            if (voice != first && voice != (first + voiceCount / 2) % voiceCount)
                continue;
            const bool inScript = script.lines.contains(u.said);
            others.emplace_back(&u, inScript ? Kind::OtherLine : Kind::OtherSentence);
        } else if (u.source == Source::Recorded) {
            const bool inScript = std::any_of(script.lines.begin(), script.lines.end(),
                                              [&u](const QString& line) { return sameWords(line, u.said); });
            others.emplace_back(&u, inScript ? Kind::OtherLine : Kind::OtherRecording);
        } else {
            others.emplace_back(&u, Kind::Sound);
        }
    }
    return others;
}

struct Outcome {
    std::map<std::pair<QString, GrammarSize>, Tally> tallies;
    std::vector<Failure> failures;
};

// BENCH_WORDS_SHOWN=1: the windows take the words heard so far, as the sentence window does, so
// that the recogniser searches the utterance while it comes too. The decisions must not change.
bool wordsShown() {
    return qEnvironmentVariableIntValue("BENCH_WORDS_SHOWN") == 1;
}

// Opens the window of a trial at every level on one decoder and lets it hear the trial's
// utterances.
void run(const Corpus& corpus, const Trial& trial, Outcome& outcome) {
    QString error;
    auto decoder = platform::SpeechDecoder::create(platform::defaultSpeechModelFolder(), &error);
    if (!decoder) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return;
    }
    SharedRecognizer shared(std::move(decoder));
    const Script& script = corpus.scripts[size_t(trial.script)];
    const QString sentence = coursedata::normalizeSpaces(script.lines[trial.line]);

    struct Window {
        QString level;
        std::unique_ptr<speech::SR> sr;
        int recognised = 0;
    };
    std::vector<Window> windows;
    for (const char* level : Levels) {
        speech::SrServices services;
        services.engines = [] {
            return std::vector<platform::SpeechEngine>{
                {QStringLiteral("PocketSphinx"), QString(), platform::defaultSpeechModelFolder()}};
        };
        services.makeRecognizer = shared.factory();
        windows.push_back({QString::fromUtf8(level), std::make_unique<speech::SR>(services), 0});
    }
    for (Window& window : windows) {
        speech::SR& sr = *window.sr;
        sr.srSentence = sentence;
        sr.srWordCommands = wordCommands(script, trial.line, trial.size);
        if (wordsShown())  // before the recogniser starts, as the window connects it
            QObject::connect(&sr, &speech::SR::hypothesis, [](const QString&, qint64) {});
        if (!sr.init()) {
            std::fprintf(stderr, "no recogniser for \"%s\": %s\n", qPrintable(sentence), qPrintable(sr.reason()));
            return;
        }
        sr.justRolePlay = speech::rolePlayLevel(window.level).justRolePlay;
        QObject::connect(&sr, &speech::SR::phraseRecognized, [&window] { ++window.recognised; });
    }

    const auto hear = [&](const Utterance& u) {
        for (Window& window : windows)
            window.recognised = 0;
        const double start = threadCpuSeconds();
        shared.hear(u.samples);
        const double cpu = threadCpuSeconds() - start;
        for (Window& window : windows) {
            Tally& tally = outcome.tallies[{window.level, trial.size}];
            tally.cpuSeconds += cpu;
            tally.audioSeconds += double(u.samples.size()) / 44100;
        }
    };
    const auto label = [](const Utterance& u) {
        return u.said.isEmpty() ? u.label : QStringLiteral("\"%1\" (%2)").arg(u.said, u.label);
    };
    for (const Utterance& u : corpus.utterances) {
        if (u.said.isEmpty() || !sameWords(u.said, script.lines[trial.line]))
            continue;
        hear(u);
        const int source = u.source == Source::Generated ? 0 : 1;
        for (Window& window : windows) {
            Tally& tally = outcome.tallies[{window.level, trial.size}];
            ++tally.said[source];
            if (window.recognised > 0)
                ++tally.accepted[source];
            else
                outcome.failures.push_back({window.level, trial.size, sentence, false, label(u)});
        }
    }
    for (const auto& [u, kind] : othersOf(corpus, trial)) {
        hear(*u);
        for (Window& window : windows) {
            Tally& tally = outcome.tallies[{window.level, trial.size}];
            ++tally.others[int(kind)];
            if (window.recognised == 0)
                ++tally.rejected[int(kind)];
            else
                outcome.failures.push_back({window.level, trial.size, sentence, true, label(*u)});
        }
    }
}

QString share(int part, int whole) {
    if (whole == 0)
        return QStringLiteral("-");
    return QStringLiteral("%1% (%2/%3)").arg(100.0 * part / whole, 0, 'f', 1).arg(part).arg(whole);
}

constexpr double ShareGoal = 0.95;
constexpr double RealTimeGoal = 0.2;

bool meets(int part, int whole) {
    return whole == 0 || part >= ShareGoal * whole;
}

void printTable(const Outcome& outcome) {
    std::printf("\nSpeech recognition: the expected sentence accepted, everything else rejected "
                "(goals: >= %.0f%% accepted of generated and of recorded speech, >= %.0f%% rejected, "
                "real-time factor <= %.1f)\n",
                ShareGoal * 100, ShareGoal * 100, RealTimeGoal);
    std::printf("%-6s %-14s %-20s %-20s %-20s %-20s %-20s %-20s %-20s %-6s %s\n", "level", "grammar",
                "accepted generated", "accepted recorded", "rejected lines", "rejected sentences",
                "rejected recordings", "rejected sounds", "rejected all", "rtf", "met");
    for (const char* levelText : Levels) {
        const QString level = QString::fromUtf8(levelText);
        for (GrammarSize size : Sizes) {
            const auto found = outcome.tallies.find({level, size});
            if (found == outcome.tallies.end())
                continue;
            const Tally& t = found->second;
            int others = 0;
            int rejected = 0;
            for (int k = 0; k < KindCount; ++k) {
                others += t.others[k];
                rejected += t.rejected[k];
            }
            const double rtf = t.audioSeconds > 0 ? t.cpuSeconds / t.audioSeconds : 0;
            const bool met = meets(t.accepted[0], t.said[0]) && meets(t.accepted[1], t.said[1]) &&
                             meets(rejected, others) && rtf <= RealTimeGoal;
            std::printf("%-6s %-14s %-20s %-20s %-20s %-20s %-20s %-20s %-20s %-6.3f %s\n",
                        level.isEmpty() ? "empty" : levelText, sizeName(size),
                        qPrintable(share(t.accepted[0], t.said[0])), qPrintable(share(t.accepted[1], t.said[1])),
                        qPrintable(share(t.rejected[0], t.others[0])), qPrintable(share(t.rejected[1], t.others[1])),
                        qPrintable(share(t.rejected[2], t.others[2])), qPrintable(share(t.rejected[3], t.others[3])),
                        qPrintable(share(rejected, others)), rtf, met ? "yes" : "no");
        }
    }
    std::fflush(stdout);
}

void printFailures(std::vector<Failure> failures) {
    std::sort(failures.begin(), failures.end(), [](const Failure& a, const Failure& b) {
        return std::tie(a.level, a.size, a.expected, a.utterance) < std::tie(b.level, b.size, b.expected, b.utterance);
    });
    std::fprintf(stderr, "\nWrong decisions (level, grammar, expected sentence: utterance)\n");
    for (const Failure& f : failures)
        std::fprintf(stderr, "%-5s %-13s %-9s \"%s\": %s\n", f.level.isEmpty() ? "empty" : qPrintable(f.level),
                     sizeName(f.size), f.wronglyAccepted ? "accepted" : "rejected", qPrintable(f.expected),
                     qPrintable(f.utterance));
}

int jobs() {
    const int asked = qEnvironmentVariableIntValue("BENCH_JOBS");
    return asked > 0 ? asked : 3;
}

}  // namespace
}  // namespace speechreject

int main(int argc, char** argv) {
    using namespace speechreject;
    QCoreApplication application(argc, argv);  // for the espeak-ng processes
    // The speech engines' module is built into the program folder.
    QCoreApplication::addLibraryPath(QStringLiteral(COURSEPLAYER_PROGRAM_DIR));
    const QString problem = platform::speechRecognizerProblem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "no speech recognition: %s\n", qPrintable(problem));
        return 1;
    }
    Corpus corpus;
    corpus.utterances = generatedSpeech();
    if (corpus.utterances.empty()) {
        std::fprintf(stderr, "espeak-ng is not installed\n");
        return 1;
    }
    std::vector<Utterance> recorded = recordedSpeech();
    if (recorded.empty())
        std::fprintf(stderr, "no recordings: install pocketsphinx-testdata (scripts/setup)\n");
    std::vector<Utterance> noises = sounds();
    for (std::vector<Utterance>& more : {std::ref(recorded), std::ref(noises)})
        corpus.utterances.insert(corpus.utterances.end(), std::make_move_iterator(more.begin()),
                                 std::make_move_iterator(more.end()));
    corpus.scripts = scripts();

    std::vector<Trial> trials;
    for (int s = 0; s < int(corpus.scripts.size()); ++s)
        for (int line = 0; line < corpus.scripts[size_t(s)].lines.size(); ++line)
            for (GrammarSize size : Sizes)
                trials.push_back({s, line, size});

    Outcome total;
    std::mutex merging;
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs(); ++j) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < trials.size(); i = next++) {
                Outcome outcome;
                run(corpus, trials[i], outcome);
                const std::lock_guard lock(merging);
                for (const auto& [key, tally] : outcome.tallies)
                    total.tallies[key].add(tally);
                total.failures.insert(total.failures.end(), outcome.failures.begin(), outcome.failures.end());
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    printTable(total);
    printFailures(total.failures);
    return 0;
}
