#include "platform/speech/engines/phrasecoverage.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cmath>

namespace platform {

double phraseCoverage(ps_decoder_s* decoder, const QSet<QString>& grammarWords, int speechFrames) {
    int wordFrames = 0;
    for (ps_seg_t* segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment)) {
        QString word = QString::fromUtf8(ps_seg_word(segment));
        // An alternative pronunciation is the word with its number: "hello(2)".
        if (const qsizetype bracket = word.indexOf(u'('); bracket > 0)
            word.truncate(bracket);
        if (!grammarWords.contains(word))
            continue;
        int first = 0;
        int last = 0;
        ps_seg_frames(segment, &first, &last);
        wordFrames += last - first + 1;
    }
    return speechFrames > 0 ? double(wordFrames) / speechFrames : 0;
}

int loudFrames(const std::vector<qint16>& samples16k) {
    constexpr size_t FrameSamples = 160;
    std::vector<double> levels;
    for (size_t at = 0; at + FrameSamples <= samples16k.size(); at += FrameSamples) {
        double energy = 0;
        for (size_t i = at; i < at + FrameSamples; ++i)
            energy += double(samples16k[i]) * samples16k[i];
        levels.push_back(10 * std::log10(energy / FrameSamples + 1));
    }
    if (levels.empty())
        return 0;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    return int(std::count_if(levels.begin(), levels.end(),
                             [loudest](double level) { return level >= loudest - LoudFrameRange; }));
}

}  // namespace platform
