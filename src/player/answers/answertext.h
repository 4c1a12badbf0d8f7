#pragma once
#include <QString>
#include <QStringList>

namespace core {
class SettingsStores;
}

// The text rules of exercise answers: how a typed answer and a correct answer are normalised
// and compared, and the parts of a correct-answer text ("answer/other answer///speech phrases").
namespace player {

// The two program settings that make the comparison stricter.
struct AnswerRules {
    bool caseSensitive = false;  // "CheckCaseSensitive": letter case counts
    bool writingRule = false;    // "CheckAnswerWritingRule": punctuation counts

    static AnswerRules fromSettings(const core::SettingsStores& settings);
};

// `FormMain.SetAnswer`: line breaks, tabs and NUL characters removed; capitals unless case
// counts; unless punctuation counts, each of , . ) ( - _ ? becomes a blank and runs of 5, 4,
// 3 and 2 blanks become one (one pass each, in that order); spaces trimmed.
QString setAnswer(const QString& answer, const AnswerRules& rules);

// `FormMain.ClearEntersJust`: the text without CR LF, CR and LF.
QString clearEntersJust(const QString& text);

// `FormMain.GetRulePhrases`: the text after the first "//"; "" when there is none.
QString getRulePhrases(const QString& text);

// The correct text of a text box: the correct-answer record's text before the first "//",
// trimmed (the whole trimmed text when there is no "//").
QString correctTextOf(const QString& correctAnswerText);

// The alternatives of a correct text: each piece ended by "/" (a missing last "/" is added),
// line breaks removed; a text without "/" is its one alternative.
QStringList answerAlternatives(const QString& correctText);

// Whether the learner's answer is right for the correct text. A non-empty answer must equal an
// alternative once both are normalised. An empty answer is right only when some alternative
// is the word "blank" itself (so "blanket" does not accept it), or when the correct text
// normalises to nothing as well.
bool isAnswerRight(const QString& answer, const QString& correctText, const AnswerRules& rules);

// `FormMain.getcorrectAnswerPart`: the longest beginning of the answer that agrees letter by
// letter, without regard to case, with the correct text or with one of its "/"-ended
// alternatives (the first wins a tie; text after the last "/" is not looked at).
QString getcorrectAnswerPart(const QString& answer, const QString& correctAnswer);

}  // namespace player
