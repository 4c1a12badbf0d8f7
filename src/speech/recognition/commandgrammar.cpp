/*
 * Turns a slash-separated phrase list into numbered phrases and a recogniser grammar. Both the
 * grammar text and the lookup of heard words go through spokenForm(), so the words the recogniser
 * reports can be matched back to a rule id.
 */
#include "speech/recognition/commandgrammar.h"

#include "coursedata/text/textcleaners.h"

namespace speech {

namespace {

QString trimmedListWithSlash(const QString& phraseList) {
    QString list = phraseList.trimmed();
    if (!list.endsWith(u'/'))
        list += u'/';
    return list;
}

QString cleanedPhrase(QString phrase) {
    coursedata::removeBracketsAndQuotes(phrase);
    return coursedata::normalizeSpaces(phrase);
}

}  // namespace

CommandGrammar::CommandGrammar(const QString& phraseList) : list_(trimmedListWithSlash(phraseList)) {
    // Every phrase is ended by "/": the piece after the last one is not a phrase.
    QStringList pieces = list_.split(u'/');
    // "yes/no/" splits into "yes", "no" and an empty tail. An empty list has become "/" and still
    // yields one empty phrase, with id 1.
    pieces.removeLast();
    int ruleId = 0;
    for (const QString& piece : pieces) {
        const QString text = cleanedPhrase(piece);
        phrases_.append({++ruleId, text, getWordCount(text)});
    }
}

QStringList CommandGrammar::spokenForms() const {
    QStringList forms;
    for (const GrammarPhrase& phrase : phrases_)
        forms.append(spokenForm(phrase.text));
    return forms;
}

int CommandGrammar::ruleIdOf(const QString& words) const {
    // A phrase of punctuation alone has an empty form too, and empty words would match it.
    if (words.isEmpty())
        return 0;
    const QStringList forms = spokenForms();
    // Forms and phrases share their positions because empty forms are kept; of two equal forms the
    // first wins.
    const qsizetype index = forms.indexOf(words);
    return index < 0 ? 0 : phrases_[index].ruleId;
}

QString CommandGrammar::toJsgf() const {
    QStringList alternatives;
    for (const QString& form : spokenForms()) {
        if (!form.isEmpty() && !alternatives.contains(form))
            alternatives.append(form);
    }
    if (alternatives.isEmpty())
        return {};
    return QStringLiteral("#JSGF V1.0;\ngrammar commands;\npublic <phrase> = ") +
           alternatives.join(QStringLiteral(" | ")) + QStringLiteral(";\n");
}

int getWordCount(const QString& text) {
    return static_cast<int>(text.count(u' ')) + 1;
}

QString spokenForm(const QString& phrase) {
    QString words;
    for (const QChar c : phrase.toLower()) {
        // "Ice-cream, don't!" becomes "ice cream don't".
        if (c.isLetterOrNumber() || c == u'\'')
            words += c;
        else
            words += u' ';
    }
    return words.simplified();
}

}  // namespace speech
