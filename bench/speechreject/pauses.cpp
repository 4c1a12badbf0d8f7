#include "speechreject/pauses.h"

#include <QDir>

#include <pocketsphinx.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "coursedata/text/textcleaners.h"
#include "platform/components/components.h"
#include "platform/media/resampler.h"
#include "platform/speech/engines/jsgfsearch.h"
#include "platform/speech/speechdecoder.h"
#include "speech/recognition/commandgrammar.h"

namespace speechreject {
// Apart from main.cpp's helpers of the same names, which a unity build puts beside these.
namespace pauseset {
namespace {

// The pauses put between words, in seconds; 0: the sentence as it was said.
constexpr double Pauses[] = {0, 0.5, 1.0, 1.5};
constexpr int PauseCount = int(std::size(Pauses));

constexpr int FrameSamples44k = 441;  // the decoder's frame of 10 ms

speech::CommandGrammar grammarOf(const QString& sentence) {
    return speech::CommandGrammar(coursedata::normalizeSpaces(sentence));
}

// Where the words of a sentence are in its utterance: PocketSphinx's search of the sentence
// alone over the whole utterance, every frame searched (the program's decoder leaves out the
// silences its voice activity finds, and its frames then no longer tell the time).
class WordAligner {
public:
    WordAligner() {
        const QString folder = platform::defaultSpeechModelFolder() + u'/';
        const QByteArray hmm = QString(folder + QStringLiteral("en-us")).toLocal8Bit();
        const QByteArray dict = QString(folder + QStringLiteral("cmudict-en-us.dict")).toLocal8Bit();
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                                       "-remove_silence", "no", nullptr);
        if (config) {
            decoder_ = ps_init(config);
            cmd_ln_free_r(config);
        }
    }
    ~WordAligner() {
        if (decoder_)
            ps_free(decoder_);
    }
    WordAligner(const WordAligner&) = delete;
    WordAligner& operator=(const WordAligner&) = delete;

    // The sample (44.1 kHz) halfway between each word of `sentence` and the next in `samples`;
    // nothing when a word is not in the model's dictionary or the search does not end on the
    // sentence.
    std::optional<std::vector<size_t>> gapsBetweenWords(const QString& sentence, const std::vector<qint16>& samples) {
        const speech::CommandGrammar grammar = grammarOf(sentence);
        const QStringList words = grammar.spokenForms().value(0).split(u' ', Qt::SkipEmptyParts);
        if (!decoder_ || words.isEmpty())
            return std::nullopt;
        for (const QString& word : words) {
            char* known = ps_lookup_word(decoder_, word.toUtf8().constData());
            std::free(known);
            if (!known)
                return std::nullopt;
        }
        if (!platform::setJsgfSearch(decoder_, "sentence", grammar.toJsgf().toUtf8()) ||
            ps_set_search(decoder_, "sentence") != 0 || ps_start_utt(decoder_) != 0)
            return std::nullopt;
        const std::vector<qint16> at16k = platform::resampleMono16(samples, 44100, 16000);
        ps_process_raw(decoder_, at16k.data(), at16k.size(), FALSE, TRUE);
        ps_end_utt(decoder_);
        std::vector<std::pair<int, int>> frames;  // of each word: first and last
        for (ps_seg_t* seg = ps_seg_iter(decoder_); seg; seg = ps_seg_next(seg)) {
            QString word = QString::fromUtf8(ps_seg_word(seg));
            word = word.left(word.indexOf(u'('));
            if (frames.size() < size_t(words.size()) && word == words[qsizetype(frames.size())]) {
                int first = 0;
                int last = 0;
                ps_seg_frames(seg, &first, &last);
                frames.emplace_back(first, last);
            }
        }
        if (frames.size() != size_t(words.size()))
            return std::nullopt;
        std::vector<size_t> gaps;
        for (size_t i = 0; i + 1 < frames.size(); ++i)
            gaps.push_back(size_t(frames[i].second + 1 + frames[i + 1].first) / 2 * FrameSamples44k);
        return gaps;
    }

private:
    ps_decoder_t* decoder_ = nullptr;
};

// The two places of a sentence's pauses among the gaps between its words, a third and two
// thirds in (one place for a sentence of two words).
std::vector<size_t> pausePlaces(const std::vector<size_t>& gaps) {
    const size_t words = gaps.size() + 1;
    std::vector<size_t> places;
    for (size_t third : {size_t(1), size_t(2)}) {
        const size_t wordsBefore = std::clamp<size_t>((third * words + 1) / 3, 1, gaps.size());
        const size_t place = gaps[wordsBefore - 1];
        if (places.empty() || places.back() != place)
            places.push_back(place);
    }
    return places;
}

// The room's own sound of a person's recording: its quietest 100 ms that are not digital
// silence. (A synthesiser's quietest such stretch is the tail of a word, a click that repeated
// ten times a second is no silence: its pauses are digital silence.)
std::vector<qint16> roomSound(const std::vector<qint16>& samples) {
    constexpr size_t Window = 4410;
    double quietest = -1;
    size_t at = 0;
    for (size_t start = 0; start + Window <= samples.size(); start += Window / 10) {
        double energy = 0;
        for (size_t i = start; i < start + Window; ++i)
            energy += double(samples[i]) * samples[i];
        if (energy > 0 && (quietest < 0 || energy < quietest)) {
            quietest = energy;
            at = start;
        }
    }
    if (quietest < 0)
        return std::vector<qint16>(Window, 0);
    return {samples.begin() + qsizetype(at), samples.begin() + qsizetype(at + Window)};
}

std::vector<qint16> withPauses(const std::vector<qint16>& samples, const std::vector<size_t>& places, double seconds,
                               bool person) {
    const std::vector<qint16> room = person ? roomSound(samples) : std::vector<qint16>(4410, 0);
    const size_t length = size_t(seconds * 44100);
    std::vector<qint16> out;
    size_t from = 0;
    for (size_t place : places) {
        out.insert(out.end(), samples.begin() + qsizetype(from), samples.begin() + qsizetype(place));
        for (size_t i = 0; i < length; ++i)
            out.push_back(room[i % room.size()]);
        from = place;
    }
    out.insert(out.end(), samples.begin() + qsizetype(from), samples.end());
    return out;
}

// A sentence of the set: the utterance with each pause.
struct PausedSentence {
    const Utterance* said = nullptr;
    std::vector<qint16> heard[PauseCount];
};

// Who listens: a listener that takes the words heard so far, as the sentence window does, and
// one that takes none.
enum class Listening { WordsTaken, NoWords };
constexpr Listening Listenings[] = {Listening::WordsTaken, Listening::NoWords};

const char* listeningName(Listening listening) {
    return listening == Listening::WordsTaken ? "the words heard so far taken" : "no words taken";
}

struct Tally {
    int said = 0;
    int accepted = 0;
    int whole = 0;  // heard as one utterance
    int others = 0;
    int rejected = 0;
    // Of the other sentences heard with this pause, those rejected when heard without pauses:
    // what the pauses change for the same utterances.
    int rejectedUnpaused = 0;
    int apart = 0;  // other sentences one word apart ("Rear Left" for "Rear Right"), no part of the goal
    int apartRejected = 0;
    double cpuSeconds = 0;  // the decoder's thread, hearing the utterances of the row
    double audioSeconds = 0;
    void add(const Tally& t) {
        said += t.said;
        accepted += t.accepted;
        whole += t.whole;
        others += t.others;
        rejected += t.rejected;
        rejectedUnpaused += t.rejectedUnpaused;
        apart += t.apart;
        apartRejected += t.apartRejected;
        cpuSeconds += t.cpuSeconds;
        audioSeconds += t.audioSeconds;
    }
};
using Key = std::tuple<int, int, Listening>;  // part or speaker, pause, listener

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

bool sameWords(const QString& a, const QString& b) {
    return grammarOf(a).spokenForms() == grammarOf(b).spokenForms();
}

// What one utterance gave: whether a piece was recognised, and how many pieces; of each piece
// its decision, the phrase the search ended on and its fit, for the list of failures.
struct Heard {
    bool recognised = false;
    int pieces = 0;
    QString decisions;
};

QString described(const platform::DecodedUtterance& u) {
    const QString words = u.recognised ? u.words : u.nearestWords;
    return QStringLiteral("[%1 \"%2\" words %3 word %4 gap %5 phones %6]")
        .arg(u.recognised ? QStringLiteral("accepted") : QStringLiteral("rejected"), words)
        .arg(u.fit.words, 0, 'f', 1)
        .arg(u.fit.weakestWord, 0, 'f', 1)
        .arg(u.fit.weakestGap, 0, 'f', 1)
        .arg(u.fit.phones);
}

// BENCH_PAUSES_OWN=1: each line's own sentences alone, for a quicker look at how they are heard.
bool ownOnly() {
    return qEnvironmentVariableIntValue("BENCH_PAUSES_OWN") == 1;
}

// One line of a script as the expected sentence, a grammar of it alone, heard by `listening`:
// its own sentences with every pause, and the other sentences with one pause each (synthesised
// voices take turns over the lines) or every pause (people), and each of them without pauses.
void hearLine(const QString& line, int lineIndex, Listening listening, const std::vector<PausedSentence>& set,
              std::map<Key, Tally>& byPart, std::map<Key, Tally>& bySpeaker) {
    QString error;
    auto decoder = platform::SpeechDecoder::create(platform::defaultSpeechModelFolder(), &error);
    const speech::CommandGrammar grammar = grammarOf(line);
    if (!decoder || !decoder->setGrammar(grammar.toJsgf(), grammar.spokenForms(), &error)) {
        std::fprintf(stderr, "no decoder for \"%s\": %s\n", qPrintable(line), qPrintable(error));
        return;
    }
    Heard heard;
    platform::SpeechDecoder::Listener listener;
    if (listening == Listening::WordsTaken)
        listener.hypothesis = [](const QString&, qint64) {};  // as the sentence window shows them
    listener.utteranceEnded = [&heard](const platform::DecodedUtterance& u) {
        ++heard.pieces;
        heard.recognised = heard.recognised || u.recognised;
        heard.decisions += u' ' + described(u);
    };
    decoder->setListener(std::move(listener));
    const auto tallies = [&](const Utterance& u, int p) {
        return std::array<Tally*, 2>{&byPart[{int(speakers()[size_t(u.speaker)].part), p, listening}],
                                     &bySpeaker[{u.speaker, p, listening}]};
    };
    const auto hear = [&](const Utterance& u, int p, const std::vector<qint16>& samples) {
        heard = {};
        const double start = threadCpuSeconds();
        for (size_t at = 0; at < samples.size(); at += 882)
            decoder->feed(std::span(samples).subspan(at, std::min<size_t>(882, samples.size() - at)));
        decoder->finish();
        const double cpu = threadCpuSeconds() - start;
        for (Tally* t : tallies(u, p)) {
            t->cpuSeconds += cpu;
            t->audioSeconds += double(samples.size()) / 44100;
        }
        return heard;
    };
    const auto report = [&](const Utterance& u, bool own, bool apart, int p, const Heard& h) {
        if (own != h.recognised)
            std::fprintf(stderr, "pause set, %s: %s \"%s\": \"%s\" (%s) with %.1f s pauses:%s\n",
                         listeningName(listening), own ? "rejected" : apart ? "accepted (one word apart)" : "accepted",
                         qPrintable(line), qPrintable(u.said), qPrintable(speakers()[size_t(u.speaker)].name), Pauses[p],
                         qPrintable(h.decisions));
    };
    for (size_t s = 0; s < set.size(); ++s) {
        const Utterance& u = *set[s].said;
        const Speaker& speaker = speakers()[size_t(u.speaker)];
        const bool own = sameWords(u.said, line);
        const bool apart = !own && oneWordApart(u.said, line);
        if (own) {
            for (int p = 0; p < PauseCount; ++p) {
                const Heard h = hear(u, p, set[s].heard[p]);
                report(u, own, apart, p, h);
                for (Tally* t : tallies(u, p)) {
                    ++t->said;
                    t->accepted += h.recognised;
                    t->whole += h.pieces == 1;
                }
            }
            continue;
        }
        if (ownOnly())
            continue;
        // The pauses this other sentence is heard with; and it is heard without them, the same
        // utterance unpaused.
        const auto pausedAt = [&](int p) {
            return speaker.person || (u.speaker + lineIndex + int(s)) % (PauseCount - 1) == p - 1;
        };
        std::optional<bool> rejectedUnpaused;
        for (int p = 0; p < PauseCount; ++p) {
            if (p > 0 && !pausedAt(p))
                continue;
            const Heard h = hear(u, p, set[s].heard[p]);
            report(u, own, apart, p, h);
            if (p == 0)
                rejectedUnpaused = !h.recognised;
            for (Tally* t : tallies(u, p)) {
                if (apart) {
                    ++t->apart;
                    t->apartRejected += !h.recognised;
                } else {
                    ++t->others;
                    t->rejected += !h.recognised;
                    t->rejectedUnpaused += *rejectedUnpaused;
                }
            }
        }
    }
}

QString share(int part, int whole) {
    if (whole == 0)
        return QStringLiteral("-");
    return QStringLiteral("%1% (%2/%3)").arg(100.0 * part / whole, 0, 'f', 1).arg(part).arg(whole);
}

QString realTime(const Tally& t) {
    return t.audioSeconds > 0 ? QString::number(t.cpuSeconds / t.audioSeconds, 'f', 3) : QStringLiteral("-");
}

void printPauseTables(const std::map<Key, Tally>& byPart, const std::map<Key, Tally>& bySpeaker) {
    std::printf("\nPause set: sentences said with pauses between their words at two places, against a grammar of "
                "the expected sentence alone, heard by a listener that takes the words heard so far (as the sentence "
                "window) and by one that takes none (goals: accepted as often as without pauses and >= 95%%, >= 95%% "
                "of other sentences rejected; sentences one word apart not counted, as in the tables above). "
                "\"same unpaused\": the same other sentences rejected when heard without pauses; rtf: the decoder's "
                "CPU time over the length of the audio of the row\n");
    const auto row = [](const char* first, int p, const Tally& t) {
        std::printf("%-40s %-8s %-21s %-21s %-21s %-21s %-21s %-6s\n", first,
                    p == 0 ? "none" : qPrintable(QStringLiteral("%1 s").arg(Pauses[p])),
                    qPrintable(share(t.accepted, t.said)), qPrintable(share(t.whole, t.said)),
                    qPrintable(share(t.rejected, t.others)),
                    p == 0 ? "-" : qPrintable(share(t.rejectedUnpaused, t.others)),
                    qPrintable(share(t.apartRejected, t.apart)), qPrintable(realTime(t)));
    };
    const auto header = [](const char* first) {
        std::printf("%-40s %-8s %-21s %-21s %-21s %-21s %-21s %-6s\n", first, "pause", "accepted", "heard whole",
                    "rejected others", "same unpaused", "one word apart", "rtf");
    };
    for (int part = 0; part < PartCount; ++part) {
        for (const Listening listening : Listenings) {
            std::printf("\n%s part, %s\n", partName(Part(part)), listeningName(listening));
            header("listener");
            Tally all;
            for (int p = 0; p < PauseCount; ++p) {
                const auto found = byPart.find({part, p, listening});
                if (found == byPart.end())
                    continue;
                row(listeningName(listening), p, found->second);
                all.add(found->second);
            }
            std::printf("real-time factor over the set: %s\n", qPrintable(realTime(all)));
        }
        for (const Listening listening : Listenings) {
            std::printf("\n%s part, by voice and person, %s\n", partName(Part(part)), listeningName(listening));
            header("voice or person");
            for (size_t s = 0; s < speakers().size(); ++s) {
                if (int(speakers()[s].part) != part)
                    continue;
                for (int p = 0; p < PauseCount; ++p) {
                    const auto found = bySpeaker.find({int(s), p, listening});
                    if (found != bySpeaker.end())
                        row(qPrintable(speakers()[s].name), p, found->second);
                }
            }
        }
    }
    std::fflush(stdout);
}

int hearAll(const std::vector<Script>& scripts, const std::vector<Utterance>& utterances, int jobs) {
    // A decoder of the program first: the speech engines' module then takes the library's log.
    QString error;
    if (!platform::SpeechDecoder::create(platform::defaultSpeechModelFolder(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // BENCH_PAUSES_PART=tuning or "held out": that part's voices and people alone.
    std::optional<Part> onePart;
    for (const Part part : {Part::Tuning, Part::HeldOut})
        if (qEnvironmentVariable("BENCH_PAUSES_PART") == QString::fromUtf8(partName(part)))
            onePart = part;
    // Sentences of more than one word, their pauses put where the aligner found the gaps.
    std::vector<PausedSentence> set(utterances.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> unaligned = 0;
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) {
        workers.emplace_back([&] {
            WordAligner aligner;
            for (size_t i = next++; i < utterances.size(); i = next++) {
                const Utterance& u = utterances[i];
                if (u.said.isEmpty() || grammarOf(u.said).spokenForms().value(0).count(u' ') == 0 ||
                    (onePart && speakers()[size_t(u.speaker)].part != *onePart))
                    continue;
                const auto gaps = aligner.gapsBetweenWords(u.said, u.samples);
                if (!gaps) {
                    ++unaligned;
                    continue;
                }
                set[i].said = &u;
                for (int p = 0; p < PauseCount; ++p)
                    set[i].heard[p] = withPauses(u.samples, pausePlaces(*gaps), Pauses[p], speakers()[size_t(u.speaker)].person);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
    std::erase_if(set, [](const PausedSentence& s) { return s.said == nullptr; });
    if (unaligned > 0)
        std::fprintf(stderr, "pause set: %d sentences left out, their words not found\n", int(unaligned));

    struct Task {
        QString line;
        int lineIndex = 0;
        Listening listening = Listening::WordsTaken;
    };
    std::vector<Task> tasks;
    for (const Script& script : scripts)
        for (int l = 0; l < script.lines.size(); ++l)
            for (const Listening listening : Listenings)
                tasks.push_back({script.lines[l], l, listening});
    std::map<Key, Tally> byPart;
    std::map<Key, Tally> bySpeaker;
    std::mutex merging;
    next = 0;
    for (int j = 0; j < jobs; ++j) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < tasks.size(); i = next++) {
                std::map<Key, Tally> part;
                std::map<Key, Tally> speaker;
                hearLine(tasks[i].line, tasks[i].lineIndex, tasks[i].listening, set, part, speaker);
                const std::lock_guard lock(merging);
                for (const auto& [key, tally] : part)
                    byPart[key].add(tally);
                for (const auto& [key, tally] : speaker)
                    bySpeaker[key].add(tally);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    printPauseTables(byPart, bySpeaker);
    return 0;
}

}  // namespace
}  // namespace pauseset

bool onlyPauses() {
    return qEnvironmentVariableIntValue("BENCH_PAUSES") == 1;
}

int hearPauses(const std::vector<Script>& scripts, const std::vector<Utterance>& utterances, int jobs) {
    return pauseset::hearAll(scripts, utterances, jobs);
}

}  // namespace speechreject
