/*
 * Gives single words as utterances, either synthesised from a fixed list or cut out of recordings
 * of whole sentences. For the cutting, loudStretches() measures the level of each 10 ms frame and
 * joins loud frames into stretches, and recordedWords() pairs these by position with the words of
 * the sentence's spoken form. Each word cut out is set between digital silence as an utterance of
 * its own.
 */
#include "speechreject/words.h"

#include <algorithm>
#include <cmath>

#include "speech/recognition/commandgrammar.h"
#include "speech/spokenfixtures.h"

namespace speechreject {

namespace {

const char* const SingleWords[] = {
    "one",    "two",    "three",  "four",  "five",  "six",   "seven", "eight", "nine",
    "ten",    "zero",   "oh",     "thirteen", "thirty", "Monday", "Friday", "Sunday", "June",
    "July",   "March",  "at",     "yes",   "no",    "hello", "left",  "right", "front",
    "rear",   "side",   "center", "book",  "chair", "table", "phone", "clubs", "hearts",
};

constexpr int Rate = 44100;
constexpr int Frame = Rate / 100;  // 10 ms
// A quieter stretch this long parts two words; a louder one this short is a click, no word.
constexpr int PauseFrames = 20;
constexpr int ShortestWordFrames = 8;
// Loud: above this share of the recording's loudest frame.
constexpr double LoudShare = 0.05;
// Kept of the recording's own sound around a word, frames.
constexpr int MarginFrames = 8;

// The loud stretches of a recording, in frames, parted where it is quiet long enough.
std::vector<std::pair<int, int>> loudStretches(const std::vector<qint16>& samples) {
    std::vector<double> level;
    for (size_t at = 0; at + Frame <= samples.size(); at += Frame) {
        double sum = 0;
        for (size_t i = at; i < at + Frame; ++i)
            sum += double(samples[i]) * samples[i];
        level.push_back(std::sqrt(sum / Frame));
    }
    const double loudest = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
    std::vector<std::pair<int, int>> stretches;
    for (int f = 0; f < int(level.size()); ++f) {
        // In a recording of zeros the loudest level is 0 too, and the <= then passes over every
        // frame, so it yields no stretch.
        if (level[size_t(f)] <= LoudShare * loudest)
            continue;
        // Counted from the last loud frame: after frame 100, frame 120 still extends the stretch,
        // while 121 opens a new one.
        if (!stretches.empty() && f - stretches.back().second <= PauseFrames)
            stretches.back().second = f;
        else
            stretches.emplace_back(f, f);
    }
    // Done after the joining, so a short sound close to a word stays part of its stretch and only
    // one standing apart is dropped.
    std::erase_if(stretches, [](const auto& s) { return s.second - s.first + 1 < ShortestWordFrames; });
    return stretches;
}

}  // namespace

QStringList singleWords() {
    QStringList words;
    for (const char* word : SingleWords)
        words.append(QString::fromUtf8(word));
    return words;
}

std::vector<Utterance> synthesizedWords(int jobs) {
    return synthesized(singleWords(), jobs);
}

std::vector<Utterance> recordedWords(const std::vector<Utterance>& recorded) {
    std::vector<Utterance> words;
    for (const Utterance& u : recorded) {
        const QStringList said = speech::spokenForm(u.said).split(u' ', Qt::SkipEmptyParts);
        if (said.size() < 2)
            continue;
        const std::vector<std::pair<int, int>> stretches = loudStretches(u.samples);
        // With a stretch too many or too few, words would be paired with the wrong sound, so the
        // whole recording is left out.
        if (stretches.size() != size_t(said.size()))
            continue;
        for (size_t w = 0; w < stretches.size(); ++w) {
            // A stretch of frames 50 to 80 is cut from frame 42 up to but not including 89, held
            // within the recording. Neighbouring stretches start more than 20 frames after the
            // last one ends, so their margins cannot overlap.
            const size_t from = size_t(std::max(0, stretches[w].first - MarginFrames)) * Frame;
            const size_t to = std::min(u.samples.size(), size_t(stretches[w].second + 1 + MarginFrames) * Frame);
            std::vector<qint16> samples(Rate / 2, 0);
            samples.insert(samples.end(), u.samples.begin() + std::ptrdiff_t(from), u.samples.begin() + std::ptrdiff_t(to));
            samples.insert(samples.end(), Rate, 0);
            words.push_back({u.speaker, said[qsizetype(w)], QStringLiteral("%1, word %2").arg(u.label).arg(w + 1),
                             std::move(samples)});
        }
    }
    return words;
}

}  // namespace speechreject
