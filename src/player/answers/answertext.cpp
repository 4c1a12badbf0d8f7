/*
 * Splits correct-answer texts into answers and speech phrases and compares typed answers with
 * them. A raw text is first cut at "//" by correctTextOf; isAnswerRight then splits the rest at
 * "/" and passes both sides through setAnswer, so they are compared under the same rules.
 * getcorrectAnswerPart works apart from those rules and ignores case whatever the settings say.
 */
#include "player/answers/answertext.h"

#include "core/settings/settingsstores.h"
#include "coursedata/pageobjects/pageobject.h"
#include "platform/text/texttrim.h"

namespace player {
namespace {

const QString BlankWord = QStringLiteral("blank");

// How many characters of `answer` agree, from the first, with `correct` (case ignored).
qsizetype agreeingLength(const QString& answer, const QString& correct) {
    qsizetype n = 0;
    while (n < answer.size() && n < correct.size() && answer[n].toUpper() == correct[n].toUpper())
        ++n;
    return n;
}

}  // namespace

AnswerRules AnswerRules::fromSettings(const core::SettingsStores& settings) {
    AnswerRules rules;
    rules.caseSensitive = settings.getProgramFlag(QStringLiteral("CheckCaseSensitive"));
    rules.writingRule = settings.getProgramFlag(QStringLiteral("CheckAnswerWritingRule"));
    return rules;
}

QString setAnswer(const QString& answer, const AnswerRules& rules) {
    QString text = answer;
    text.remove(u'\r').remove(u'\n').remove(u'\t').remove(QChar(0));
    if (!rules.caseSensitive)
        text = text.toUpper();
    // With punctuation not counting, "a, b" becomes "a  b" and then "a b", so it equals a plain "a
    // b".
    if (!rules.writingRule) {
        for (const char16_t mark : {u',', u'.', u')', u'(', u'-', u'_', u'?'})
            text.replace(QChar(mark), u' ');
        // One pass each, as the program did: 39 blanks end up as two.
        for (const int run : {5, 4, 3, 2})
            text.replace(QString(run, u' '), QStringLiteral(" "));
    }
    return platform::trimSpaces(text);
}

QString clearEntersJust(const QString& text) {
    QString cleared = text;
    return cleared.remove(u'\r').remove(u'\n');
}

QString getRulePhrases(const QString& text) {
    const qsizetype cut = text.indexOf(QStringLiteral("//"));
    return cut < 0 ? QString() : text.mid(cut + 2);
}

// "cat/dog///hello" is cut at position 7 and gives "cat/dog"; answerAlternatives puts the closing
// "/" back.
QString correctTextOf(const QString& correctAnswerText) {
    const qsizetype cut = correctAnswerText.indexOf(QStringLiteral("//"));
    return coursedata::trimmedFieldText(cut < 0 ? correctAnswerText : correctAnswerText.left(cut));
}

QStringList answerAlternatives(const QString& correctText) {
    if (!correctText.contains(u'/'))
        return {correctText};
    QString list = clearEntersJust(correctText);
    // The added "/" makes the last piece empty in every case, so removeLast drops no alternative:
    // "cat/dog" and "cat/dog/" both give "cat" and "dog".
    if (!list.endsWith(u'/'))
        list += u'/';
    QStringList pieces = list.split(u'/');
    pieces.removeLast();  // the empty text after the closing "/"
    return pieces;
}

bool isAnswerRight(const QString& answer, const QString& correctText, const AnswerRules& rules) {
    const QString given = setAnswer(answer, rules);
    const QStringList alternatives = answerAlternatives(correctText);
    // The test looks at the typed text, not the normalised one. A lone "?" therefore counts as an
    // answer, even where setAnswer reduces it to nothing.
    if (!coursedata::trimmedFieldText(answer).isEmpty()) {
        for (const QString& alternative : alternatives) {
            if (given == setAnswer(alternative, rules))
                return true;
        }
        return false;
    }
    if (setAnswer(correctText, rules).isEmpty())
        return true;
    for (const QString& alternative : alternatives) {
        // Compared without setAnswer, so the word must stand in small letters whatever the case
        // setting.
        if (platform::trimSpaces(alternative) == BlankWord)
            return true;
    }
    return false;
}

QString getcorrectAnswerPart(const QString& answer, const QString& correctAnswer) {
    if (!correctAnswer.contains(u'/'))
        return answer.left(agreeingLength(answer, correctAnswer));
    const QStringList pieces = clearEntersJust(correctAnswer).split(u'/');
    qsizetype best = 0;
    // Only pieces ended by "/": the text after the last one is not an alternative.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        best = std::max(best, agreeingLength(answer, pieces[i]));
    return answer.left(best);
}

}  // namespace player
