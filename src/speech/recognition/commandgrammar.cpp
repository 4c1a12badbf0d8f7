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

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();  // &, <, > and double quotes
}

}  // namespace

CommandGrammar::CommandGrammar(const QString& phraseList) : list_(trimmedListWithSlash(phraseList)) {
    // Every phrase is ended by "/": the piece after the last one is not a phrase.
    QStringList pieces = list_.split(u'/');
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
    if (words.isEmpty())
        return 0;
    const QStringList forms = spokenForms();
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
        if (c.isLetterOrNumber() || c == u'\'')
            words += c;
        else
            words += u' ';
    }
    return words.simplified();
}

QString makeGrammarFile(QString& list, bool pronunciations) {
    const CommandGrammar grammar(list);
    list = grammar.list();
    const QString lineEnd = QStringLiteral("\r\n\r\n");
    QString text = QStringLiteral("<GRAMMAR LANGID=\"409;9\"><DEFINE>") + lineEnd;
    for (const GrammarPhrase& phrase : grammar.phrases())
        text += QStringLiteral("<ID NAME=\"Thenumber%1\" VAL=\"%1\"/>").arg(phrase.ruleId) + lineEnd;
    text += QStringLiteral("</DEFINE>") + lineEnd;
    for (const GrammarPhrase& phrase : grammar.phrases()) {
        const QString escaped = xmlEscaped(phrase.text);
        // Each word marked as one the engine must recognise with high confidence.
        const QString words = u'+' + QString(escaped).replace(u' ', QStringLiteral(" +"));
        const QString pron = pronunciations ? QStringLiteral(" PRON =\"") + escaped + u'"' : QString();
        // One pass over the template: a phrase holding "%1" stays as it is.
        text +=
            QStringLiteral("<RULE ID=\"Thenumber%1\" TOPLEVEL=\"ACTIVE\"><P %2 MAX =\"%3\">%4</P>  </RULE>")
                .arg(QString::number(phrase.ruleId), pron, QString::number(phrase.wordCount), words) +
            lineEnd;
    }
    text += QStringLiteral("</GRAMMAR>\r\n");
    return text;
}

}  // namespace speech
