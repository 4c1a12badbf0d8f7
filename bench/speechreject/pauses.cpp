#include "speechreject/pauses.h"

#include <QDir>

#include <pocketsphinx.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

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

struct Tally {
    int said = 0;
    int accepted = 0;
    int whole = 0;  // heard as one utterance
    int others = 0;
    int rejected = 0;
    int apart = 0;  // other sentences one word apart ("Rear Left" for "Rear Right"), no part of the goal
    int apartRejected = 0;
    void add(const Tally& t) {
        said += t.said;
        accepted += t.accepted;
        whole += t.whole;
        others += t.others;
        rejected += t.rejected;
        apart += t.apart;
        apartRejected += t.apartRejected;
    }
};
using Key = std::pair<int, int>;  // part or speaker, pause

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

// One line of a script as the expected sentence, a grammar of it alone: its own sentences with
// every pause, and the other sentences with one pause each (synthesised voices take turns over
// the lines) or every pause (people).
void hearLine(const QString& line, int lineIndex, const std::vector<PausedSentence>& set, std::map<Key, Tally>& byPart,
              std::map<Key, Tally>& bySpeaker) {
    QString error;
    auto decoder = platform::SpeechDecoder::create(platform::defaultSpeechModelFolder(), &error);
    const speech::CommandGrammar grammar = grammarOf(line);
    if (!decoder || !decoder->setGrammar(grammar.toJsgf(), grammar.spokenForms(), &error)) {
        std::fprintf(stderr, "no decoder for \"%s\": %s\n", qPrintable(line), qPrintable(error));
        return;
    }
    Heard heard;
    platform::SpeechDecoder::Listener listener;
    listener.hypothesis = [](const QString&, qint64) {};  // as the sentence window shows them
    listener.utteranceEnded = [&heard](const platform::DecodedUtterance& u) {
        ++heard.pieces;
        heard.recognised = heard.recognised || u.recognised;
        heard.decisions += u' ' + described(u);
    };
    decoder->setListener(std::move(listener));
    const auto hear = [&](const std::vector<qint16>& samples) {
        heard = {};
        for (size_t at = 0; at < samples.size(); at += 882)
            decoder->feed(std::span(samples).subspan(at, std::min<size_t>(882, samples.size() - at)));
        decoder->finish();
        return heard;
    };
    for (size_t s = 0; s < set.size(); ++s) {
        const Utterance& u = *set[s].said;
        const Speaker& speaker = speakers()[size_t(u.speaker)];
        const bool own = sameWords(u.said, line);
        const bool apart = !own && oneWordApart(u.said, line);
        if (!own && ownOnly())
            continue;
        for (int p = 0; p < PauseCount; ++p) {
            if (!own && (p == 0 || (!speaker.person && (u.speaker + lineIndex + int(s)) % (PauseCount - 1) != p - 1)))
                continue;
            const Heard h = hear(set[s].heard[p]);
            if (own != h.recognised)
                std::fprintf(stderr, "pause set: %s \"%s\": \"%s\" (%s) with %.1f s pauses:%s\n",
                             own ? "rejected" : apart ? "accepted (one word apart)" : "accepted", qPrintable(line), qPrintable(u.said),
                             qPrintable(speaker.name), Pauses[p], qPrintable(h.decisions));
            for (Tally* t : {&byPart[{int(speaker.part), p}], &bySpeaker[{u.speaker, p}]}) {
                if (own) {
                    ++t->said;
                    t->accepted += h.recognised;
                    t->whole += h.pieces == 1;
                } else if (apart) {
                    ++t->apart;
                    t->apartRejected += !h.recognised;
                } else {
                    ++t->others;
                    t->rejected += !h.recognised;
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

void printPauseTables(const std::map<Key, Tally>& byPart, const std::map<Key, Tally>& bySpeaker) {
    std::printf("\nPause set: sentences said with pauses between their words at two places, against a grammar of "
                "the expected sentence alone, the words heard so far shown (goals: accepted as often as without "
                "pauses and >= 95%%, >= 95%% of other sentences rejected; sentences one word apart not counted, as in the "
                "tables above)\n");
    for (int part = 0; part < PartCount; ++part) {
        std::printf("\n%s part\n%-8s %-21s %-21s %-21s %-21s\n", partName(Part(part)), "pause", "accepted",
                    "heard whole", "rejected others", "one word apart");
        for (int p = 0; p < PauseCount; ++p) {
            const auto found = byPart.find({part, p});
            if (found == byPart.end())
                continue;
            const Tally& t = found->second;
            std::printf("%-8s %-21s %-21s %-21s %-21s\n",
                        p == 0 ? "none" : qPrintable(QStringLiteral("%1 s").arg(Pauses[p])),
                        qPrintable(share(t.accepted, t.said)), qPrintable(share(t.whole, t.said)),
                        qPrintable(share(t.rejected, t.others)), qPrintable(share(t.apartRejected, t.apart)));
        }
        std::printf("\n%s part, by voice and person\n%-40s %-8s %-21s %-21s %-21s %-21s\n", partName(Part(part)),
                    "voice or person", "pause", "accepted", "heard whole", "rejected others", "one word apart");
        for (size_t s = 0; s < speakers().size(); ++s) {
            if (int(speakers()[s].part) != part)
                continue;
            for (int p = 0; p < PauseCount; ++p) {
                const auto found = bySpeaker.find({int(s), p});
                if (found == bySpeaker.end())
                    continue;
                const Tally& t = found->second;
                std::printf("%-40s %-8s %-21s %-21s %-21s %-21s\n", qPrintable(speakers()[s].name),
                            p == 0 ? "none" : qPrintable(QStringLiteral("%1 s").arg(Pauses[p])),
                            qPrintable(share(t.accepted, t.said)), qPrintable(share(t.whole, t.said)),
                            qPrintable(share(t.rejected, t.others)), qPrintable(share(t.apartRejected, t.apart)));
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

    std::vector<std::pair<QString, int>> lines;
    for (const Script& script : scripts)
        for (int l = 0; l < script.lines.size(); ++l)
            lines.emplace_back(script.lines[l], l);
    std::map<Key, Tally> byPart;
    std::map<Key, Tally> bySpeaker;
    std::mutex merging;
    next = 0;
    for (int j = 0; j < jobs; ++j) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < lines.size(); i = next++) {
                std::map<Key, Tally> part;
                std::map<Key, Tally> speaker;
                hearLine(lines[i].first, lines[i].second, set, part, speaker);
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
