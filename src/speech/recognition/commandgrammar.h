#pragma once
#include <QString>
#include <QStringList>

namespace speech {

// One phrase of a command grammar: its rule id (1 … n in list order) and its text as the
// grammar holds it.
struct GrammarPhrase {
    int ruleId = 0;
    QString text;  // cleaned of brackets, quotes and extra blanks
    int wordCount = 1;
};

// The command grammar built from a "/"-separated phrase list: the voice-command words of a
// window, the lines of a role-play level or the one sentence the learner is to say.
class CommandGrammar {
public:
    // The list trimmed, a final "/" added once, split at "/" with empty phrases kept; each
    // phrase cleaned (removeBracketsAndQuotes, then normalizeSpaces).
    explicit CommandGrammar(const QString& phraseList);

    // The list as the grammar took it: trimmed, with its trailing "/".
    const QString& list() const { return list_; }
    const QList<GrammarPhrase>& phrases() const { return phrases_; }

    // The recogniser's grammar in JSGF: one alternative per phrase, in rule-id order, its words
    // in lower case reduced to letters, digits and apostrophes. A phrase left without a word
    // (empty, or only punctuation) cannot be said and gets no alternative; a grammar without
    // any alternative is empty.
    QString toJsgf() const;
    // The words of each phrase as toJsgf() writes them, joined by single blanks (empty for a
    // phrase without a word): what the recogniser reports when it hears that phrase.
    QStringList spokenForms() const;
    // The rule id of the phrase whose spoken form is `words`; 0 when none.
    int ruleIdOf(const QString& words) const;

private:
    QString list_;
    QList<GrammarPhrase> phrases_;
};

// `getWordCount`: the number of single blanks in the text plus one (an empty text gives 1;
// each blank of a run counts).
int getWordCount(const QString& text);

// The words of a phrase as the recogniser says them: lower case, letters, digits and
// apostrophes only, one blank between words.
QString spokenForm(const QString& phrase);

}  // namespace speech
