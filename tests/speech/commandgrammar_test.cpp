#include "speech/recognition/commandgrammar.h"

#include <gtest/gtest.h>

namespace speech {
namespace {

QString lines(std::initializer_list<const char*> texts) {
    QString text;
    for (const char* line : texts)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n\r\n");
    text.chop(2);  // the last line ends by CR LF alone
    return text;
}

TEST(CommandGrammarTest, GrammarFileGoldens) {
    struct Case {
        const char* list;
        bool pronunciations;
        QString expected;
    };
    const QString head = QStringLiteral("<GRAMMAR LANGID=\"409;9\"><DEFINE>");
    const Case cases[] = {
        {"Ok/Close window", false,
         lines({"<GRAMMAR LANGID=\"409;9\"><DEFINE>", "<ID NAME=\"Thenumber1\" VAL=\"1\"/>",
                "<ID NAME=\"Thenumber2\" VAL=\"2\"/>", "</DEFINE>",
                "<RULE ID=\"Thenumber1\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"1\">+Ok</P>  </RULE>",
                "<RULE ID=\"Thenumber2\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"2\">+Close +window</P>  </RULE>",
                "</GRAMMAR>"})},
        {"", false,
         lines({"<GRAMMAR LANGID=\"409;9\"><DEFINE>", "<ID NAME=\"Thenumber1\" VAL=\"1\"/>", "</DEFINE>",
                "<RULE ID=\"Thenumber1\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"1\">+</P>  </RULE>", "</GRAMMAR>"})},
        {"a//b", false,
         lines({"<GRAMMAR LANGID=\"409;9\"><DEFINE>", "<ID NAME=\"Thenumber1\" VAL=\"1\"/>",
                "<ID NAME=\"Thenumber2\" VAL=\"2\"/>", "<ID NAME=\"Thenumber3\" VAL=\"3\"/>", "</DEFINE>",
                "<RULE ID=\"Thenumber1\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"1\">+a</P>  </RULE>",
                "<RULE ID=\"Thenumber2\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"1\">+</P>  </RULE>",
                "<RULE ID=\"Thenumber3\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"1\">+b</P>  </RULE>", "</GRAMMAR>"})},
        {"re-play", false,
         lines({"<GRAMMAR LANGID=\"409;9\"><DEFINE>", "<ID NAME=\"Thenumber1\" VAL=\"1\"/>", "</DEFINE>",
                "<RULE ID=\"Thenumber1\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"2\">+re +play</P>  </RULE>",
                "</GRAMMAR>"})},
        {"I (really) like it.", true,
         lines({"<GRAMMAR LANGID=\"409;9\"><DEFINE>", "<ID NAME=\"Thenumber1\" VAL=\"1\"/>", "</DEFINE>",
                "<RULE ID=\"Thenumber1\" TOPLEVEL=\"ACTIVE\"><P  PRON =\"I really like it.\" MAX =\"4\">+I "
                "+really +like +it.</P>  </RULE>",
                "</GRAMMAR>"})},
        {"Tom & Jerry/\"<b>\"", false,
         lines({"<GRAMMAR LANGID=\"409;9\"><DEFINE>", "<ID NAME=\"Thenumber1\" VAL=\"1\"/>",
                "<ID NAME=\"Thenumber2\" VAL=\"2\"/>", "</DEFINE>",
                "<RULE ID=\"Thenumber1\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"3\">+Tom +&amp; +Jerry</P>  </RULE>",
                "<RULE ID=\"Thenumber2\" TOPLEVEL=\"ACTIVE\"><P  MAX =\"1\">+&lt;b&gt;</P>  </RULE>",
                "</GRAMMAR>"})},
    };
    for (const Case& c : cases) {
        QString list = QString::fromUtf8(c.list);
        EXPECT_EQ(makeGrammarFile(list, c.pronunciations), c.expected) << c.list;
        EXPECT_TRUE(list.endsWith(u'/')) << c.list;
    }
}

TEST(CommandGrammarTest, TrailingSlashIsNotDoubled) {
    QString withSlash = QStringLiteral("  Ok/ ");
    QString without = QStringLiteral("Ok");
    EXPECT_EQ(makeGrammarFile(withSlash, false), makeGrammarFile(without, false));
    EXPECT_EQ(withSlash, QStringLiteral("Ok/"));
    EXPECT_EQ(CommandGrammar(QStringLiteral("Ok/")).phrases().size(), 1);
}

TEST(CommandGrammarTest, JsgfHoldsOneAlternativePerSayablePhrase) {
    const CommandGrammar grammar(QStringLiteral("Ok/Close window//Tom & Jerry/re-play/\"Don't\" (go)!/..."));
    EXPECT_EQ(grammar.toJsgf(), QStringLiteral("#JSGF V1.0;\ngrammar commands;\npublic <phrase> = ok | close "
                                               "window | tom jerry | re play | don't go;\n"));
    EXPECT_EQ(grammar.ruleIdOf(QStringLiteral("close window")), 2);
    EXPECT_EQ(grammar.ruleIdOf(QStringLiteral("re play")), 5);
    EXPECT_EQ(grammar.ruleIdOf(QString()), 0);
    EXPECT_TRUE(CommandGrammar(QStringLiteral("/!/")).toJsgf().isEmpty());
}

TEST(CommandGrammarTest, WordCountCountsEveryBlank) {
    struct Case {
        const char* text;
        int count;
    };
    for (const Case& c : {Case{"a  b", 3}, Case{"", 1}, Case{"one", 1}, Case{"Close window", 2}})
        EXPECT_EQ(getWordCount(QString::fromUtf8(c.text)), c.count) << c.text;
}

}  // namespace
}  // namespace speech
