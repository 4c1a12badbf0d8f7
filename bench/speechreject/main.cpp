// How well the sentence window's recogniser tells the expected sentence from everything else:
// for each role-play level and grammar size, the share of utterances of the expected sentence
// it accepts, the share of other utterances (other lines, other sentences, other people's
// recordings, noise, silence and coughs) it rejects, and its real-time factor. Every line of
// each script is in turn the expected sentence, heard by the speech class SR on the real
// PocketSphinx decoder as the sentence window sets it up: the level's lenient mode
// (`JustRolePlay`) and a grammar of the sentence alone, the sentence and the next line, or the
// whole script.
//
// The speech is three synthesisers in several voices each and recordings of people, split by
// whole voice and whole person into a tuning part and a held-out part (corpus.h): every figure
// is printed for each part, and for each voice and person. Sentences one word apart from the
// expected one ("Front Left" for "Front Right") are counted apart and are no part of the goal.
//
// A plain table printer: scripts/bench runs it once after the timed benchmarks. The failures
// are listed on the error output. BENCH_JOBS sets the decoders run side by side and the voices
// synthesised at once (3); the real-time factor is each decoder thread's CPU time over the
// length of the audio it heard, so a busy machine does not change it. The decoder follows every
// utterance as it comes, and every speech object takes the words heard so far;
// BENCH_WORDS_SHOWN=1 connects the windows to them too (the decisions must be the same).
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <numeric>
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
#include "speechreject/pauses.h"
#include "speechreject/sharedrecognizer.h"
#include "speechreject/words.h"

namespace speechreject {
namespace {

// The values of "OptionRolePLay" a learner can choose, and no choice.
const char* const Levels[] = {"1", "2", "3", ""};

// SingleWord: a grammar of one word of the word set (words.h), heard against the other words.
enum class GrammarSize { OneSentence, TwoSentences, WholeScript, SingleWord };
const GrammarSize Sizes[] = {GrammarSize::OneSentence, GrammarSize::TwoSentences, GrammarSize::WholeScript,
                             GrammarSize::SingleWord};

const char* sizeName(GrammarSize size) {
    switch (size) {
    case GrammarSize::OneSentence: return "one sentence";
    case GrammarSize::TwoSentences: return "two sentences";
    case GrammarSize::WholeScript: return "whole script";
    case GrammarSize::SingleWord: return "word set";
    }
    return "";
}

// How the other utterances of a trial are counted apart.
enum class Kind { OtherLine, OtherSentence, OtherRecording, Sound, OneWordApart };
constexpr int KindCount = 5;

// Shares counted for one row of a table.
struct Tally {
    int said = 0;      // utterances of the expected sentence
    int accepted = 0;  // … of them accepted
    int others[KindCount] = {};
    int rejected[KindCount] = {};
    double cpuSeconds = 0;
    double audioSeconds = 0;

    void add(const Tally& t) {
        said += t.said;
        accepted += t.accepted;
        for (int k = 0; k < KindCount; ++k) {
            others[k] += t.others[k];
            rejected[k] += t.rejected[k];
        }
        cpuSeconds += t.cpuSeconds;
        audioSeconds += t.audioSeconds;
    }
    // The kinds before OneWordApart count for the goal.
    int goalOthers() const { return others[0] + others[1] + others[2] + others[3]; }
    int goalRejected() const { return rejected[0] + rejected[1] + rejected[2] + rejected[3]; }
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
    std::vector<Utterance> words;  // the word set's, heard only by its own trials
    std::vector<Script> scripts;
    // Of each synthesised speaker: its position among the voices of its synthesiser and part,
    // and their number.
    std::vector<std::pair<int, int>> voiceGroup;
    QStringList synthesizedTexts;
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
    case GrammarSize::SingleWord: return {};
    }
    return {};
}

bool sameWords(const QString& a, const QString& b) {
    return speech::spokenForm(a) == speech::spokenForm(b);
}

// The other utterances a trial hears: other sentences, recordings and sounds. Of each other
// synthesised sentence one voice of each synthesiser in each part, chosen so that every voice
// is heard over the lines of a script.
const std::vector<Utterance>& heardBy(const Corpus& corpus, const Trial& trial) {
    return trial.size == GrammarSize::SingleWord ? corpus.words : corpus.utterances;
}

std::vector<std::pair<const Utterance*, Kind>> othersOf(const Corpus& corpus, const Trial& trial) {
    const Script& script = corpus.scripts[size_t(trial.script)];
    const QString& expected = script.lines[trial.line];
    std::vector<std::pair<const Utterance*, Kind>> others;
    for (const Utterance& u : heardBy(corpus, trial)) {
        if (!u.said.isEmpty() && sameWords(u.said, expected))
            continue;
        const Speaker& speaker = speakers()[size_t(u.speaker)];
        if (!speaker.person && !speaker.sounds) {
            const int text = int(corpus.synthesizedTexts.indexOf(u.said));
            const auto [position, count] = corpus.voiceGroup[size_t(u.speaker)];
            if (position != (trial.line + text) % count)
                continue;
        }
        Kind kind = Kind::Sound;
        if (!u.said.isEmpty()) {
            const bool inScript = std::any_of(script.lines.begin(), script.lines.end(),
                                              [&u](const QString& line) { return sameWords(line, u.said); });
            kind = oneWordApart(u.said, expected) ? Kind::OneWordApart
                   : inScript                     ? Kind::OtherLine
                   : speaker.person               ? Kind::OtherRecording
                                                  : Kind::OtherSentence;
        }
        others.emplace_back(&u, kind);
    }
    return others;
}

// A row: the part, the level and the grammar size.
using RowKey = std::tuple<int, QString, GrammarSize>;
// A voice's row: the speaker, the grammar size and the lenient level (level 1 and no choice)
// or the others.
using VoiceKey = std::tuple<int, GrammarSize, bool>;

bool lenient(const QString& level) {
    return speech::rolePlayLevel(level).justRolePlay;
}

// What the decoder made of one utterance in one trial: enough to decide it again under other
// thresholds. The strict levels decide alike; the lenient one also takes a rejection whose last
// words heard were the expected sentence.
struct Decision {
    int speaker = 0;
    Part part = Part::Tuning;
    GrammarSize size = GrammarSize::OneSentence;
    bool own = false;   // the expected sentence said
    Kind kind = Kind::Sound;
    bool expectedPhrase = false;  // the search ended on the expected line's phrase
    platform::PhraseFit fit;
    bool followedExpected = false;  // the last words heard were the expected line's phrase
    int lineWords = 0;              // the expected line's number of words
};

struct Outcome {
    std::map<RowKey, Tally> tallies;
    std::map<VoiceKey, Tally> byVoice;
    std::vector<Failure> failures;
    std::vector<Decision> decisions;
};

// BENCH_WORDS_SHOWN=1: the windows connect to the words heard so far, as the sentence window
// does. The decisions must not change.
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
        sr.justRolePlay = lenient(window.level);  // before `Init`, as the role-play windows set it
        if (!sr.init()) {
            std::fprintf(stderr, "no recogniser for \"%s\": %s\n", qPrintable(sentence), qPrintable(sr.reason()));
            return;
        }
        QObject::connect(&sr, &speech::SR::phraseRecognized, [&window] { ++window.recognised; });
    }

    platform::DecodedUtterance decided;
    shared.decided = [&decided](const platform::DecodedUtterance& u) { decided = u; };
    const QString expectedWords = speech::spokenForm(sentence).toLower();
    const auto keep = [&](const Utterance& u, bool own, Kind kind) {
        const QString words = decided.recognised ? decided.words : decided.nearestWords;
        outcome.decisions.push_back({u.speaker, speakers()[size_t(u.speaker)].part, trial.size, own, kind,
                                     !words.isEmpty() && words == expectedWords, decided.fit,
                                     !shared.followed.isEmpty() && shared.followed == expectedWords,
                                     int(expectedWords.split(u' ', Qt::SkipEmptyParts).size())});
    };
    const auto tallyOf = [&](const Window& window, const Utterance& u) -> Tally& {
        return outcome.tallies[{int(speakers()[size_t(u.speaker)].part), window.level, trial.size}];
    };
    const auto hear = [&](const Utterance& u) {
        for (Window& window : windows)
            window.recognised = 0;
        decided = {};
        const double start = threadCpuSeconds();
        shared.hear(u.samples);
        const double cpu = threadCpuSeconds() - start;
        for (Window& window : windows) {
            Tally& tally = tallyOf(window, u);
            tally.cpuSeconds += cpu;
            tally.audioSeconds += double(u.samples.size()) / 44100;
        }
    };
    const auto label = [](const Utterance& u) {
        const QString who = speakers()[size_t(u.speaker)].name;
        return u.said.isEmpty() ? QStringLiteral("%1 (%2)").arg(u.label, who)
                                : QStringLiteral("\"%1\" (%2)").arg(u.said, who);
    };
    for (const Utterance& u : heardBy(corpus, trial)) {
        if (u.said.isEmpty() || !sameWords(u.said, script.lines[trial.line]))
            continue;
        hear(u);
        keep(u, true, Kind::Sound);
        for (Window& window : windows) {
            Tally& voice = outcome.byVoice[{u.speaker, trial.size, lenient(window.level)}];
            for (Tally* tally : {&tallyOf(window, u), &voice}) {
                ++tally->said;
                tally->accepted += window.recognised > 0;
            }
            if (window.recognised == 0)
                outcome.failures.push_back({window.level, trial.size, sentence, false, label(u)});
        }
    }
    for (const auto& [u, kind] : othersOf(corpus, trial)) {
        hear(*u);
        keep(*u, false, kind);
        for (Window& window : windows) {
            Tally& voice = outcome.byVoice[{u->speaker, trial.size, lenient(window.level)}];
            for (Tally* tally : {&tallyOf(window, *u), &voice}) {
                ++tally->others[int(kind)];
                tally->rejected[int(kind)] += window.recognised == 0;
            }
            if (window.recognised > 0)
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
// The lenient level's goals: it accepts more of the expected sentence and rejects less.
constexpr double LenientAcceptedGoal = 0.98;
constexpr double LenientRejectedGoal = 0.85;

bool meets(int part, int whole, double goal = ShareGoal) {
    return whole == 0 || part >= goal * whole;
}

void printTables(const Outcome& outcome) {
    std::printf("\nSpeech recognition: the expected sentence accepted, everything else rejected "
                "(goals: >= %.0f%% accepted, >= %.0f%% of the other utterances rejected; at the lenient level, "
                "1 and no choice, >= %.0f%% and >= %.0f%%; sentences one word apart not counted, real-time "
                "factor <= %.1f)\n",
                ShareGoal * 100, ShareGoal * 100, LenientAcceptedGoal * 100, LenientRejectedGoal * 100,
                RealTimeGoal);
    for (int part = 0; part < PartCount; ++part) {
        std::printf("\n%s part\n", partName(Part(part)));
        std::printf("%-6s %-14s %-21s %-21s %-21s %-21s %-21s %-23s %-21s %-6s %s\n", "level", "grammar",
                    "accepted", "rejected lines", "rejected sentences", "rejected recordings", "rejected sounds",
                    "rejected all (goal)", "one word apart", "rtf", "met");
        for (const char* levelText : Levels) {
            const QString level = QString::fromUtf8(levelText);
            for (GrammarSize size : Sizes) {
                const auto found = outcome.tallies.find({part, level, size});
                if (found == outcome.tallies.end())
                    continue;
                const Tally& t = found->second;
                const double rtf = t.audioSeconds > 0 ? t.cpuSeconds / t.audioSeconds : 0;
                const bool easy = lenient(level);
                const bool met = meets(t.accepted, t.said, easy ? LenientAcceptedGoal : ShareGoal) &&
                                 meets(t.goalRejected(), t.goalOthers(), easy ? LenientRejectedGoal : ShareGoal) &&
                                 rtf <= RealTimeGoal;
                std::printf("%-6s %-14s %-21s %-21s %-21s %-21s %-21s %-23s %-21s %-6.3f %s\n",
                            level.isEmpty() ? "empty" : levelText, sizeName(size),
                            qPrintable(share(t.accepted, t.said)), qPrintable(share(t.rejected[0], t.others[0])),
                            qPrintable(share(t.rejected[1], t.others[1])),
                            qPrintable(share(t.rejected[2], t.others[2])),
                            qPrintable(share(t.rejected[3], t.others[3])),
                            qPrintable(share(t.goalRejected(), t.goalOthers())),
                            qPrintable(share(t.rejected[4], t.others[4])), rtf, met ? "yes" : "no");
            }
        }
        for (const bool easy : {false, true}) {
        std::printf("\n%s part, by voice and person (%s; accepted: its own utterances of the "
                    "expected sentence; rejected: its utterances of other sentences, one word apart apart)\n",
                    partName(Part(part)), easy ? "level 1 and no choice" : "levels 2 and 3");
        std::printf("%-40s %-14s %-21s %-23s %-21s\n", "voice or person", "grammar", "accepted",
                    "rejected (goal)", "one word apart");
        for (size_t s = 0; s < speakers().size(); ++s) {
            if (int(speakers()[s].part) != part)
                continue;
            for (GrammarSize size : Sizes) {
                const auto found = outcome.byVoice.find({int(s), size, easy});
                if (found == outcome.byVoice.end())
                    continue;
                const Tally& t = found->second;
                std::printf("%-40s %-14s %-21s %-23s %-21s\n", qPrintable(speakers()[s].name), sizeName(size),
                            qPrintable(share(t.accepted, t.said)),
                            qPrintable(share(t.goalRejected(), t.goalOthers())),
                            qPrintable(share(t.rejected[4], t.others[4])));
            }
        }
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

// Thresholds of the rejection rule (platform::SpeechDecoder::fitsWell); -infinity: not looked at.
struct Thresholds {
    double utterance = -std::numeric_limits<double>::infinity();
    double words = -std::numeric_limits<double>::infinity();
    double word = -std::numeric_limits<double>::infinity();
    double gap = -std::numeric_limits<double>::infinity();
    // Phrases of at most `shortPhones` phones: the words' fit >= `shortWords`, the weakest
    // gap's >= `shortGap` and the fit against free phones >= `shortAgainstPhones` as well.
    int shortPhones = 0;
    double shortWords = -std::numeric_limits<double>::infinity();
    double shortGap = -std::numeric_limits<double>::infinity();
    double shortAgainstPhones = -std::numeric_limits<double>::infinity();
};

// The program's rule (platform::SpeechDecoder::fitsWell).
Thresholds programThresholds() {
    using platform::SpeechDecoder;
    Thresholds t;
    t.words = SpeechDecoder::MinimumWordsFit;
    t.word = SpeechDecoder::MinimumWordFit;
    t.gap = SpeechDecoder::MinimumGapFit;
    t.shortPhones = SpeechDecoder::ShortPhraseMostPhones;
    t.shortAgainstPhones = SpeechDecoder::MinimumShortAgainstFreePhones;
    return t;
}

bool acceptedUnder(const Decision& d, const Thresholds& t) {
    const bool isShort = d.fit.phones <= t.shortPhones;
    const double words = isShort ? std::max(t.words, t.shortWords) : t.words;
    const double gap = isShort ? std::max(t.gap, t.shortGap) : t.gap;
    return d.expectedPhrase && d.fit.utterance >= t.utterance && d.fit.words >= words &&
           d.fit.weakestWord >= t.word && d.fit.weakestGap >= gap &&
           (!isShort || d.fit.againstFreePhones >= t.shortAgainstPhones);
}

// One-sentence grammars and the word set by the expected line's number of words, from the
// decoder's figures under `thresholds`: short lines are the hardest to tell apart.
void printByLength(const std::vector<Decision>& decisions, const Thresholds& thresholds) {
    const int bounds[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 8}, {9, 1000}};
    std::printf("\nOne-sentence grammars and the word set by the line's number of words (sentences one word apart "
                "not counted)\n%-9s %-14s %-8s %-6s %-21s %-23s\n", "part", "grammar", "words", "level",
                "accepted", "rejected (goal)");
    for (int part = 0; part < PartCount; ++part) {
        for (const GrammarSize size : {GrammarSize::OneSentence, GrammarSize::SingleWord}) {
            for (const auto& bound : bounds) {
                for (const bool easy : {false, true}) {
                    Tally t;
                    for (const Decision& d : decisions) {
                        if (int(d.part) != part || d.size != size || d.lineWords < bound[0] || d.lineWords > bound[1] ||
                            d.kind == Kind::OneWordApart)
                            continue;
                        const bool accepted = acceptedUnder(d, thresholds) || (easy && d.followedExpected);
                        if (d.own) {
                            ++t.said;
                            t.accepted += accepted;
                        } else {
                            ++t.others[0];
                            t.rejected[0] += !accepted;
                        }
                    }
                    if (t.said + t.others[0] == 0)
                        continue;
                    const QString words = bound[0] == bound[1]   ? QString::number(bound[0])
                                          : bound[1] >= 1000     ? QStringLiteral("%1+").arg(bound[0])
                                                                 : QStringLiteral("%1-%2").arg(bound[0]).arg(bound[1]);
                    std::printf("%-9s %-14s %-8s %-6s %-21s %-23s\n", partName(Part(part)), sizeName(size),
                                qPrintable(words), easy ? "1" : "2, 3", qPrintable(share(t.accepted, t.said)),
                                qPrintable(share(t.rejected[0], t.others[0])));
                }
            }
        }
    }
    std::fflush(stdout);
}

// The tables the windows would give under `thresholds`, from the decoder's figures: every level
// decides alike, the real-time factors are those measured.
Outcome underThresholds(const std::vector<Decision>& decisions, const Thresholds& thresholds, const Outcome& measured) {
    Outcome outcome;
    for (const Decision& d : decisions) {
        for (const char* level : Levels) {
            const bool easy = lenient(QString::fromUtf8(level));
            const bool accepted = acceptedUnder(d, thresholds) || (easy && d.followedExpected);
            Tally& voice = outcome.byVoice[{d.speaker, d.size, easy}];
            for (Tally* tally : {&outcome.tallies[{int(d.part), QString::fromUtf8(level), d.size}], &voice}) {
                if (d.own) {
                    ++tally->said;
                    tally->accepted += accepted;
                } else {
                    ++tally->others[int(d.kind)];
                    tally->rejected[int(d.kind)] += !accepted;
                }
            }
        }
    }
    for (auto& [key, tally] : outcome.tallies) {
        if (const auto found = measured.tallies.find(key); found != measured.tallies.end()) {
            tally.cpuSeconds = found->second.cpuSeconds;
            tally.audioSeconds = found->second.audioSeconds;
        }
    }
    return outcome;
}

// BENCH_TUNE=1: the thresholds of the rejection rule chosen on the tuning part alone, and the
// tables they give. On a grid, the whole utterance's fit or the words' fit with the weakest
// word's and the weakest gap's; of every combination, the one whose worse share (own sentences
// accepted, other utterances rejected, one word apart not counted), at the grammar size where
// it is worst, is best, and of those the one whose shares are best on average.
std::vector<Decision> tuningPart(const std::vector<Decision>& decisions) {
    std::vector<Decision> tuning;
    std::copy_if(decisions.begin(), decisions.end(), std::back_inserter(tuning),
                 [](const Decision& d) { return d.part == Part::Tuning && d.kind != Kind::OneWordApart; });
    return tuning;
}

// Of the decisions under `t`, the worst share (own sentences accepted, others rejected) at the
// grammar size where it is worst, and the mean of all, which decides between thresholds of the
// same worst.
std::pair<double, double> worstShare(const std::vector<Decision>& tuning, const Thresholds& t) {
        std::map<GrammarSize, std::array<int, 4>> bySize;  // said, accepted, others, rejected
        for (const Decision& d : tuning) {
            const bool accepted = acceptedUnder(d, t);
            std::array<int, 4>& n = bySize[d.size];
            if (d.own) {
                ++n[0];
                n[1] += accepted;
            } else {
                ++n[2];
                n[3] += !accepted;
            }
        }
        double worst = 1;
        double sum = 0;
        for (const auto& [size, n] : bySize) {
            const double accepted = n[0] ? double(n[1]) / n[0] : 1.0;
            const double rejected = n[2] ? double(n[3]) / n[2] : 1.0;
            worst = std::min({worst, accepted, rejected});
            sum += accepted + rejected;
        }
        return std::pair{worst, bySize.empty() ? 0.0 : sum / double(2 * bySize.size())};
}

// `t` in place of `chosen` when its worst share is better, or as good with a better mean.
void keepIfBetter(const std::vector<Decision>& tuning, const Thresholds& t, std::pair<double, double>& best,
                  Thresholds& chosen) {
    const auto [worst, mean] = worstShare(tuning, t);
    if (worst > best.first + 1e-9 || (worst > best.first - 1e-9 && mean > best.second + 1e-9)) {
        best = {worst, mean};
        chosen = t;
    }
}

void chooseThresholds(const std::vector<Decision>& decisions, const Outcome& measured) {
    const std::vector<Decision> tuning = tuningPart(decisions);
    std::pair<double, double> best{-1, -1};
    Thresholds chosen;
    for (const bool wholeUtterance : {true, false}) {
        for (double first = -150; first <= 0; first += 5) {
            for (double word = -300; word <= 0; word += 10) {
                for (double gap = -300; gap <= 0; gap += 10) {
                    Thresholds t;
                    (wholeUtterance ? t.utterance : t.words) = first;
                    t.word = word;
                    t.gap = gap;
                    keepIfBetter(tuning, t, best, chosen);
                }
            }
        }
    }
    std::printf("\nThresholds chosen on the tuning part: utterance fit >= %.0f, words' fit >= %.0f, weakest word "
                "fit >= %.0f, weakest gap fit >= %.0f (-inf: not looked at); the tables they give:\n",
                chosen.utterance, chosen.words, chosen.word, chosen.gap);
    printTables(underThresholds(decisions, chosen, measured));
    printByLength(decisions, chosen);
}

// BENCH_TUNE=2: the program's thresholds kept, the limit of short phrases' words' fit and the
// phones up to which a phrase counts as short chosen on the tuning part alone, as
// chooseThresholds chooses.
void chooseShortLimits(const std::vector<Decision>& decisions, const Outcome& measured) {
    const std::vector<Decision> tuning = tuningPart(decisions);
    std::pair<double, double> best{-1, -1};
    Thresholds chosen = programThresholds();
    for (int phones = 0; phones <= 16; ++phones) {
        for (double words = -85; words <= -20; words += 5) {
            Thresholds t = programThresholds();
            t.shortPhones = phones;
            t.shortWords = words;
            t.shortAgainstPhones = -std::numeric_limits<double>::infinity();
            keepIfBetter(tuning, t, best, chosen);
        }
    }
    std::printf("\nShort phrases' limit chosen on the tuning part: phrases of at most %d phones, words' fit >= %.0f "
                "(the others: words' fit >= %.0f, weakest word >= %.0f, weakest gap >= %.0f); the tables it gives:\n",
                chosen.shortPhones, chosen.shortWords, chosen.words, chosen.word, chosen.gap);
    printTables(underThresholds(decisions, chosen, measured));
    printByLength(decisions, chosen);
}

// The shares of own sentences accepted at each grammar size under `t`.
std::map<GrammarSize, double> acceptedBySize(const std::vector<Decision>& tuning, const Thresholds& t) {
    std::map<GrammarSize, std::pair<int, int>> counts;  // said, accepted
    for (const Decision& d : tuning) {
        if (d.own) {
            ++counts[d.size].first;
            counts[d.size].second += acceptedUnder(d, t);
        }
    }
    std::map<GrammarSize, double> shares;
    for (const auto& [size, n] : counts)
        shares[size] = double(n.second) / n.first;
    return shares;
}

// Of the limits `candidates` gives, chosen on the tuning part alone: of those that accept no
// fewer own sentences there than the program's rule without any short phrases' limit at any
// grammar size, the one whose worst share of other utterances rejected is best, and of those the
// best on average.
Thresholds chooseShortLimit(const std::vector<Decision>& tuning, const std::vector<Thresholds>& candidates) {
    Thresholds plain = programThresholds();
    plain.shortPhones = 0;
    const std::map<GrammarSize, double> accepted = acceptedBySize(tuning, plain);
    std::pair<double, double> best{-1, -1};
    Thresholds chosen = plain;
    for (const Thresholds& t : candidates) {
        const std::map<GrammarSize, double> kept = acceptedBySize(tuning, t);
        if (std::any_of(kept.begin(), kept.end(), [&](const auto& share) {
                return share.second < accepted.at(share.first) - 1e-9;
            }))
            continue;
        std::map<GrammarSize, std::pair<int, int>> others;  // others, rejected
        for (const Decision& d : tuning) {
            if (!d.own) {
                ++others[d.size].first;
                others[d.size].second += !acceptedUnder(d, t);
            }
        }
        double worst = 1;
        double sum = 0;
        for (const auto& [size, n] : others) {
            worst = std::min(worst, double(n.second) / n.first);
            sum += double(n.second) / n.first;
        }
        if (worst > best.first + 1e-9 || (worst > best.first - 1e-9 && sum > best.second + 1e-9)) {
            best = {worst, sum};
            chosen = t;
        }
    }
    return chosen;
}

// The program's thresholds without a short phrases' limit, with the limit `set` gives for phrases
// of at most 0 … `mostPhones` phones, or for every phrase, and each limit from `from` to `to`.
template <typename Set>
std::vector<Thresholds> shortLimits(int mostPhones, double from, double to, double step, Set set) {
    std::vector<Thresholds> candidates;
    std::vector<int> counts(size_t(mostPhones) + 1);
    std::iota(counts.begin(), counts.end(), 0);
    counts.push_back(std::numeric_limits<int>::max());  // every phrase
    for (const int phones : counts) {
        for (double limit = from; limit <= to + 1e-9; limit += step) {
            Thresholds t = programThresholds();
            t.shortPhones = phones;
            t.shortAgainstPhones = -std::numeric_limits<double>::infinity();
            set(t, limit);
            candidates.push_back(t);
        }
    }
    return candidates;
}

// BENCH_TUNE=3: the program's thresholds kept, a limit of short phrases' weakest gap (the speech
// around and between the words, where a short line found inside other speech leaves the rest)
// and the phones up to which a phrase counts as short, chosen on the tuning part alone: of the
// limits that accept no fewer own sentences there than the program at any grammar size, the one
// whose worst share of other utterances rejected is best, and of those the best on average.
void chooseShortGap(const std::vector<Decision>& decisions, const Outcome& measured) {
    const Thresholds chosen = chooseShortLimit(
        tuningPart(decisions), shortLimits(24, -100, -10, 5, [](Thresholds& t, double l) { t.shortGap = l; }));
    std::printf(
        "\nShort phrases' gap limit chosen on the tuning part: phrases of at most %d phones, weakest gap "
        ">= %.0f (the others: words' fit >= %.0f, weakest word >= %.0f, weakest gap >= %.0f); the tables it "
        "gives:\n",
        chosen.shortPhones, chosen.shortGap, chosen.words, chosen.word, chosen.gap);
    printTables(underThresholds(decisions, chosen, measured));
    printByLength(decisions, chosen);
}

// BENCH_TUNE=4: the program's thresholds kept, a limit of short phrases' fit against free phones
// (PhraseFit::againstFreePhones) and the phones up to which a phrase counts as short, chosen on
// the tuning part alone as chooseThresholds chooses: the limit whose worse share (own sentences
// accepted, other utterances rejected) at the grammar size where it is worst is best. The
// decoder measures the fit only for phrases of at most SpeechDecoder::ShortPhraseMostPhones
// phones; a longer phrase's reads 0, within every limit.
void chooseShortAgainstPhones(const std::vector<Decision>& decisions, const Outcome& measured) {
    const std::vector<Decision> tuning = tuningPart(decisions);
    std::pair<double, double> best{-1, -1};
    Thresholds chosen;
    for (const Thresholds& t :
         shortLimits(30, -80, 0, 1, [](Thresholds& limits, double l) { limits.shortAgainstPhones = l; }))
        keepIfBetter(tuning, t, best, chosen);
    std::printf(
        "\nShort phrases' limit against free phones chosen on the tuning part: phrases of at most %d phones (%d: "
        "every phrase), fit "
        "against free phones >= %.0f (the others: words' fit >= %.0f, weakest word >= %.0f, weakest gap >= %.0f); "
        "the tables it gives:\n",
        chosen.shortPhones, std::numeric_limits<int>::max(), chosen.shortAgainstPhones, chosen.words, chosen.word,
        chosen.gap);
    printTables(underThresholds(decisions, chosen, measured));
    printByLength(decisions, chosen);
}

// BENCH_DECISIONS=<file>: the decoder's figures of every utterance of every trial, a line each.
void writeDecisions(const std::vector<Decision>& decisions, const QString& path) {
    FILE* file = std::fopen(qPrintable(path), "w");
    if (!file)
        return;
    std::fprintf(file, "speaker\tpart\tgrammar\town\tkind\texpected phrase\tutterance\twords\tweakest word\tweakest gap"
                       "\tfollowed expected\tline words\tphones\tagainst free phones\n");
    for (const Decision& d : decisions)
        std::fprintf(file, "%s\t%s\t%s\t%d\t%d\t%d\t%.1f\t%.1f\t%.1f\t%.1f\t%d\t%d\t%d\t%.1f\n",
                     qPrintable(speakers()[size_t(d.speaker)].name), partName(d.part), sizeName(d.size), int(d.own),
                     int(d.kind), int(d.expectedPhrase), d.fit.utterance, d.fit.words, d.fit.weakestWord, d.fit.weakestGap,
                     int(d.followedExpected), d.lineWords, d.fit.phones, d.fit.againstFreePhones);
    std::fclose(file);
}

// BENCH_REPLAY=<file>: the figures BENCH_DECISIONS wrote, decided again by chooseThresholds
// without hearing anything (the real-time factors are not known then and print as 0).
std::vector<Decision> readDecisions(const QString& path) {
    std::vector<Decision> decisions;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return decisions;
    file.readLine();  // the heading
    const auto figure = [](const QString& text) {
        return text == QStringLiteral("-inf") ? -std::numeric_limits<double>::infinity() : text.toDouble();
    };
    while (!file.atEnd()) {
        const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
        if (f.size() < 10)
            continue;
        Decision d;
        for (size_t s = 0; s < speakers().size(); ++s)
            if (speakers()[s].name == f[0])
                d.speaker = int(s);
        d.part = speakers()[size_t(d.speaker)].part;
        for (GrammarSize size : Sizes)
            if (f[2] == QString::fromUtf8(sizeName(size)))
                d.size = size;
        d.own = f[3] == u'1';
        d.kind = Kind(f[4].toInt());
        d.expectedPhrase = f[5] == u'1';
        d.fit = {figure(f[6]), figure(f[7]), figure(f[8]), figure(f[9])};
        d.followedExpected = f.size() > 10 && f[10] == u'1';
        d.lineWords = f.size() > 11 ? f[11].toInt() : 0;
        d.fit.phones = f.size() > 12 ? f[12].toInt() : 0;
        d.fit.againstFreePhones = f.size() > 13 ? figure(f[13]) : 0;
        decisions.push_back(d);
    }
    return decisions;
}

int jobs() {
    const int asked = qEnvironmentVariableIntValue("BENCH_JOBS");
    return asked > 0 ? asked : 3;
}

}  // namespace
}  // namespace speechreject

int main(int argc, char** argv) {
    using namespace speechreject;
    QCoreApplication application(argc, argv);  // for the synthesisers' processes
    // The speech engines' module is built into the program folder.
    QCoreApplication::addLibraryPath(QStringLiteral(COURSEPLAYER_PROGRAM_DIR));
    if (qEnvironmentVariableIsSet("BENCH_REPLAY")) {
        const std::vector<Decision> decisions = readDecisions(qEnvironmentVariable("BENCH_REPLAY"));
        if (qEnvironmentVariableIntValue("BENCH_TUNE") == 2)
            chooseShortLimits(decisions, Outcome{});
        else if (qEnvironmentVariableIntValue("BENCH_TUNE") == 3)
            chooseShortGap(decisions, Outcome{});
        else if (qEnvironmentVariableIntValue("BENCH_TUNE") == 4)
            chooseShortAgainstPhones(decisions, Outcome{});
        else
            chooseThresholds(decisions, Outcome{});
        return 0;
    }
    const QString problem = platform::speechRecognizerProblem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "no speech recognition: %s\n", qPrintable(problem));
        return 1;
    }
    Corpus corpus;
    corpus.scripts = scripts();
    corpus.utterances = synthesizedSpeech(jobs());
    if (corpus.utterances.empty()) {
        std::fprintf(stderr, "no synthesiser is installed (scripts/setup)\n");
        return 1;
    }
    std::vector<Utterance> recorded = recordedSpeech();
    if (recorded.empty())
        std::fprintf(stderr, "no recordings: install pocketsphinx-testdata and alsa-utils (scripts/setup)\n");
    corpus.words = synthesizedWords(jobs());
    for (Utterance& word : recordedWords(recorded))
        corpus.words.push_back(std::move(word));
    std::vector<Utterance> noises = sounds();
    for (std::vector<Utterance>& more : {std::ref(recorded), std::ref(noises)})
        corpus.utterances.insert(corpus.utterances.end(), std::make_move_iterator(more.begin()),
                                 std::make_move_iterator(more.end()));
    corpus.synthesizedTexts = corpus.scripts[0].lines + corpus.scripts[1].lines + otherSentences() + singleWords();
    corpus.voiceGroup.resize(speakers().size());
    std::map<std::pair<int, int>, int> groupSizes;  // part and synthesiser: voices that spoke
    for (size_t s = 0; s < speakers().size(); ++s) {
        const Speaker& speaker = speakers()[s];
        const bool spoke = std::any_of(corpus.utterances.begin(), corpus.utterances.end(),
                                       [s](const Utterance& u) { return u.speaker == int(s); });
        if (speaker.person || speaker.sounds || !spoke)
            continue;
        int& count = groupSizes[{int(speaker.part), int(speaker.synthesiser)}];
        corpus.voiceGroup[s] = {count++, 0};
    }
    for (size_t s = 0; s < speakers().size(); ++s)
        corpus.voiceGroup[s].second = groupSizes[{int(speakers()[s].part), int(speakers()[s].synthesiser)}];

    if (onlyPauses())
        return hearPauses(corpus.scripts, corpus.utterances, jobs());
    // BENCH_SUBSET=n: every n-th line of each script only, for a quicker look.
    const int subset = std::max(1, qEnvironmentVariableIntValue("BENCH_SUBSET"));
    std::vector<Trial> trials;
    for (int s = 0; s < int(corpus.scripts.size()); ++s)
        for (int line = 0; line < corpus.scripts[size_t(s)].lines.size(); line += subset)
            for (GrammarSize size : Sizes)
                if (size != GrammarSize::SingleWord)
                    trials.push_back({s, line, size});
    corpus.scripts.push_back({QStringLiteral("word set"), singleWords()});
    for (int word = 0; word < corpus.scripts.back().lines.size(); word += subset)
        trials.push_back({int(corpus.scripts.size()) - 1, word, GrammarSize::SingleWord});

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
                for (const auto& [key, tally] : outcome.byVoice)
                    total.byVoice[key].add(tally);
                total.failures.insert(total.failures.end(), outcome.failures.begin(), outcome.failures.end());
                total.decisions.insert(total.decisions.end(), outcome.decisions.begin(), outcome.decisions.end());
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    printTables(total);
    printByLength(total.decisions, programThresholds());
    if (qEnvironmentVariableIsSet("BENCH_DECISIONS"))
        writeDecisions(total.decisions, qEnvironmentVariable("BENCH_DECISIONS"));
    if (qEnvironmentVariableIntValue("BENCH_TUNE") == 1)
        chooseThresholds(total.decisions, total);
    if (qEnvironmentVariableIntValue("BENCH_TUNE") == 2)
        chooseShortLimits(total.decisions, total);
    if (qEnvironmentVariableIntValue("BENCH_TUNE") == 3)
        chooseShortGap(total.decisions, total);
    if (qEnvironmentVariableIntValue("BENCH_TUNE") == 4)
        chooseShortAgainstPhones(total.decisions, total);
    printFailures(total.failures);
    // The pause set is of the scripts' sentences, not of the word set added last.
    corpus.scripts.pop_back();
    hearPauses(corpus.scripts, corpus.utterances, jobs());
    return 0;
}
