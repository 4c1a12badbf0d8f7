/*
 * Checks how a typed answer is cleaned up, judged against a stored text and, when wrong, credited
 * with the beginning it got right. The stored text packs the accepted answers, parted by "/", in
 * front of a "//" and phrases behind it; the helpers tested last take it apart into what the
 * judging functions work on. Rows of a table drive much of this, with a trace that names the row
 * that failed. The tests share no state.
 */
#include "player/answers/answertext.h"

#include <gtest/gtest.h>

namespace {

using player::AnswerRules;

TEST(AnswerTextTest, SetAnswerNormalisesByTheTwoSettings) {
    struct Row {
        const char* answer;
        bool caseSensitive;
        bool writingRule;
        const char* expected;
    };
    const Row rows[] = {
        {"  Hello,  world. ", false, false, "HELLO WORLD"},
        {"hello world", false, false, "HELLO WORLD"},
        {"Hello,  world.", true, false, "Hello world"},
        {"Hello, world", false, true, "HELLO, WORLD"},
        {"well-known_(it)?", false, false, "WELL KNOWN IT"},
        {"a\r\nb\tc\rd\ne", false, false, "ABCDE"},
        {"  ", false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // The braces fill the rules in order: case first, writing rule second. Tabs and line ends
        // vanish without leaving a blank, so text on two lines runs together.
        EXPECT_EQ(player::setAnswer(QString::fromLatin1(row.answer), {row.caseSensitive, row.writingRule}),
                  QString::fromLatin1(row.expected));
    }
    // NUL characters go too.
    EXPECT_EQ(player::setAnswer(QStringLiteral("x") + QChar(0) + QStringLiteral("y"), {}),
              QStringLiteral("XY"));
}

TEST(AnswerTextTest, RunsOfBlanksShrinkInOnePassEach) {
    // 5, 4, 3, 2 replaced once each: up to 38 blanks become one, 39 become two.
    for (int run = 2; run <= 38; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(player::setAnswer(QStringLiteral("a") + QString(run, u' ') + QStringLiteral("b"), {}),
                  QStringLiteral("A B"));
    }
    // Each pass works once on what the one before left. 38 blanks become 10 by fives (seven groups
    // and 3 over), then 4, 2 and 1; 39 become 11, then 5, 3 and 2, so a pair survives.
    EXPECT_EQ(player::setAnswer(QStringLiteral("a") + QString(39, u' ') + QStringLiteral("b"), {}),
              QStringLiteral("A  B"));
}

TEST(AnswerTextTest, WhetherAnAnswerIsRight) {
    struct Row {
        const char* answer;
        const char* correct;  // the correct text (before any "//")
        AnswerRules rules;
        bool right;
    };
    const Row rows[] = {
        {"hello world", "Hello, world.", {}, true},
        {"Hello world.", "Hello world", {false, true}, false},  // the full stop counts
        {"hello world", "Hello world", {true, false}, false},   // the case counts
        {"well known", "well-known", {}, true},
        {"gone", "went/gone/", {}, true},
        {"gone", "went/gone", {}, true},  // the last "/" is added
        {"go", "went/gone/", {}, false},
        {"", "blank", {}, true},
        {"", "yes/blank/", {}, true},
        {"", "blanket", {}, false},  // "blank" only as a whole alternative
        {"", "a blank line", {}, false},
        {"", "yes/blanket/", {}, false},
        {"", "went/gone/", {}, false},
        {"", "", {}, true},
        {"blank", "blank", {}, true},
        {"x", "blank", {}, false},
        {"two\r\nlines", "twolines", {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.answer) + " | " + row.correct);
        // The typed text goes first, the stored one second. Cleaning has to reach both sides:
        // "well-known" equals "well known" only once its hyphen has become a blank.
        EXPECT_EQ(player::isAnswerRight(QString::fromLatin1(row.answer), QString::fromLatin1(row.correct),
                                        row.rules),
                  row.right);
    }
}

TEST(AnswerTextTest, CorrectBeginningOfAWrongAnswer) {
    struct Row {
        const char* answer;
        const char* correct;
        const char* beginning;
    };
    const Row rows[] = {
        {"I am going", "I was going/I am gone/", "I am go"},
        {"i AM gone too", "I am gone", "i AM gone"},
        {"cat", "dog", ""},
        {"car", "cart", "car"},
        {"abc", "ab/abx/", "ab"},  // the first of equal beginnings
        {"abc", "x/abc", ""},      // the text after the last "/" is no alternative
        {"line", "li\r\nne/", "line"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        EXPECT_EQ(
            player::getcorrectAnswerPart(QString::fromLatin1(row.answer), QString::fromLatin1(row.correct)),
            QString::fromLatin1(row.beginning));
    }
}

TEST(AnswerTextTest, PartsOfACorrectAnswerText) {
    // The outer blanks go but the closing "/" stays, because getcorrectAnswerPart counts the last
    // alternative only when a "/" follows it.
    EXPECT_EQ(player::correctTextOf(QStringLiteral(" went/gone/ //I went/")), QStringLiteral("went/gone/"));
    EXPECT_EQ(player::correctTextOf(QStringLiteral("  yes  ")), QStringLiteral("yes"));
    EXPECT_EQ(player::getRulePhrases(QStringLiteral("yes//I said yes/")), QStringLiteral("I said yes/"));
    EXPECT_EQ(player::getRulePhrases(QStringLiteral("yes")), QString());
    EXPECT_EQ(player::answerAlternatives(QStringLiteral("a/b")), (QStringList{"a", "b"}));
    EXPECT_EQ(player::answerAlternatives(QStringLiteral("a b")), (QStringList{"a b"}));
}

}  // namespace
