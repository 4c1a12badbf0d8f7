/*
 * Checks how a slash-separated command list is normalized, turned into a JSGF grammar and numbered
 * by phrase, and how the words of a text are counted.
 */
#include "speech/recognition/commandgrammar.h"

#include <gtest/gtest.h>

namespace speech {
namespace {

TEST(CommandGrammarTest, TrailingSlashIsNotDoubled) {
    EXPECT_EQ(CommandGrammar(QStringLiteral("  Ok/ ")).list(), QStringLiteral("Ok/"));
    EXPECT_EQ(CommandGrammar(QStringLiteral("Ok")).list(), QStringLiteral("Ok/"));
    EXPECT_EQ(CommandGrammar(QStringLiteral("Ok/")).phrases().size(), 1);
}

TEST(CommandGrammarTest, JsgfHoldsOneAlternativePerSayablePhrase) {
    const CommandGrammar grammar(QStringLiteral("Ok/Close window//Tom & Jerry/re-play/\"Don't\" (go)!/..."));
    EXPECT_EQ(grammar.toJsgf(), QStringLiteral("#JSGF V1.0;\ngrammar commands;\npublic <phrase> = ok | close "
                                               "window | tom jerry | re play | don't go;\n"));
    EXPECT_EQ(grammar.ruleIdOf(QStringLiteral("close window")), 2);
    // The empty entry between the two slashes is left out of the grammar but still takes number 3,
    // so Tom & Jerry is 4 and re-play is 5.
    EXPECT_EQ(grammar.ruleIdOf(QStringLiteral("re play")), 5);
    EXPECT_EQ(grammar.ruleIdOf(QString()), 0);
    EXPECT_TRUE(CommandGrammar(QStringLiteral("/!/")).toJsgf().isEmpty());
}

TEST(CommandGrammarTest, WordCountCountsEveryBlank) {
    struct Case {
        const char* text;
        // One more than the number of blanks: "a  b" has two blanks, hence 3.
        int count;
    };
    for (const Case& c : {Case{"a  b", 3}, Case{"", 1}, Case{"one", 1}, Case{"Close window", 2}})
        EXPECT_EQ(getWordCount(QString::fromUtf8(c.text)), c.count) << c.text;
}

}  // namespace
}  // namespace speech
