// Speech grammars built from command lists from outside: the phrase lists a window hands the
// recogniser hold texts of the course (tab and page captions, role names, a role play's lines,
// the sentence the learner is to say). Each list becomes the command grammar, the recogniser's
// JSGF grammar, which the speech library parses and builds into its search graph.
//
// Input: a flags byte (bit 1: the list is Windows-1256, else UTF-8; bit 0 is not read), then
// the phrase list.
//
// Properties: one phrase per "/" of the trimmed list with its final "/", numbered from 1 in
// order, each cleaned of line breaks, brackets, quotes, "-" and "/" and counted by its blanks;
// each spoken form is words of letters, digits and apostrophes between single blanks, and
// names its first phrase; the JSGF grammar is empty exactly when no phrase can be said, and
// otherwise the speech library parses it into a graph whose words are exactly those of the
// spoken forms.
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>
#include <sphinxbase/logmath.h>

#include <set>

#include "fuzz/support/fuzzinput.h"
#include "speech/recognition/commandgrammar.h"

namespace {

using speech::CommandGrammar;

bool isSpokenForm(const QString& form) {
    if (form.isEmpty())
        return true;
    if (form.startsWith(u' ') || form.endsWith(u' ') || form.contains(QStringLiteral("  ")))
        return false;
    for (const QChar c : form)
        if (!(c == u' ' || c == u'\'' || c.isLetterOrNumber()) || c != c.toLower())
            return false;
    return true;
}

// The words of the graph the speech library builds from the grammar; none when it refuses it.
std::optional<std::set<QString>> graphWords(const QString& jsgf) {
    static logmath_t* logmath = [] {
        err_set_logfp(nullptr);
        return logmath_init(1.0001, 0, 0);
    }();
    jsgf_t* grammar = jsgf_parse_string(jsgf.toUtf8().constData(), nullptr);
    if (!grammar)
        return std::nullopt;
    std::optional<std::set<QString>> words;
    if (jsgf_rule_t* rule = jsgf_get_public_rule(grammar)) {
        if (fsg_model_t* graph = jsgf_build_fsg(grammar, rule, logmath, 1.0f)) {
            words.emplace();
            for (int i = 0; i < fsg_model_n_word(graph); ++i)
                words->insert(QString::fromUtf8(fsg_model_word_str(graph, i)));
            fsg_model_free(graph);
        }
    }
    jsgf_grammar_free(grammar);
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    const quint8 flags = parts.byte();
    const QByteArray bytes = parts.rest();
    const QString list =
        (flags & 2) ? fuzzing::decoded(bytes, platform::CodePage::Windows1256) : QString::fromUtf8(bytes);

    const CommandGrammar grammar(list);
    FUZZ_CHECK(grammar.list().endsWith(u'/'));
    FUZZ_CHECK(grammar.list() == list.trimmed() || grammar.list() == list.trimmed() + u'/');
    FUZZ_CHECK(grammar.phrases().size() == grammar.list().count(u'/'));
    const QStringList forms = grammar.spokenForms();
    FUZZ_CHECK(forms.size() == grammar.phrases().size());
    std::set<QString> words;
    for (qsizetype i = 0; i < grammar.phrases().size(); ++i) {
        const speech::GrammarPhrase& phrase = grammar.phrases()[i];
        FUZZ_CHECK(phrase.ruleId == i + 1);
        for (const char16_t c : {u'/', u'-', u'"', u'(', u')', u'\r', u'\n'})
            FUZZ_CHECK(!phrase.text.contains(QChar(c)));
        FUZZ_CHECK(phrase.wordCount == speech::getWordCount(phrase.text));
        FUZZ_CHECK(forms[i] == speech::spokenForm(phrase.text));
        FUZZ_CHECK(isSpokenForm(forms[i]));
        if (forms[i].isEmpty())
            continue;
        FUZZ_CHECK(grammar.ruleIdOf(forms[i]) == grammar.phrases()[forms.indexOf(forms[i])].ruleId);
        for (const QString& word : forms[i].split(u' '))
            words.insert(word);
    }
    FUZZ_CHECK(grammar.ruleIdOf(QString()) == 0);

    const QString jsgf = grammar.toJsgf();
    FUZZ_CHECK(jsgf.isEmpty() == words.empty());
    if (!jsgf.isEmpty())
        FUZZ_CHECK(graphWords(jsgf) == words);
    return 0;
}
