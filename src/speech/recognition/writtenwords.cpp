#include "speech/recognition/writtenwords.h"

#include <vector>

namespace speech {

namespace {

// One word as the recogniser says it, and where the written word it comes from stands in the
// phrase text. A written word may give several ("1,000" gives "1" and "000").
struct SpokenWord {
    QString word;
    qsizetype writtenFrom = 0;
    qsizetype writtenTo = 0;  // one past the written word's last character
};

std::vector<SpokenWord> spokenWordsOf(const QString& text) {
    std::vector<SpokenWord> words;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == u' ') {
            ++at;
            continue;
        }
        qsizetype end = text.indexOf(u' ', at);
        if (end < 0)
            end = text.size();
        const QString spoken = spokenForm(text.mid(at, end - at));
        for (const QString& word : spoken.split(u' ', Qt::SkipEmptyParts))
            words.push_back({word, at, end});
        at = end;
    }
    return words;
}

}  // namespace

QString writtenWords(const CommandGrammar& grammar, const QString& heard) {
    const QStringList wanted = heard.split(u' ', Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        return heard;
    for (const GrammarPhrase& phrase : grammar.phrases()) {
        const std::vector<SpokenWord> words = spokenWordsOf(phrase.text);
        for (size_t first = 0; first + wanted.size() <= words.size(); ++first) {
            bool same = true;
            for (qsizetype i = 0; same && i < wanted.size(); ++i)
                same = words[first + size_t(i)].word == wanted[i];
            if (!same)
                continue;
            const SpokenWord& last = words[first + size_t(wanted.size()) - 1];
            return phrase.text.mid(words[first].writtenFrom, last.writtenTo - words[first].writtenFrom);
        }
    }
    return heard;
}

}  // namespace speech
