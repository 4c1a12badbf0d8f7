#include <gtest/gtest.h>

#include "launcher/startpage/persiantypingtest.h"

namespace {

using launcher::PersianTypingTest;

const QChar kSeen(0x0633);
const QChar kAlef(0x0627);
const QChar kBackspace(PersianTypingTest::Backspace);

TEST(PersianTypingTest, EachKeyTypesItsLetterWithRegardToCase) {
    const std::pair<char16_t, char16_t> rows[] = {
        {u'a', 0x0633},  {u's', 0x0633}, {u'd', 0x064A},   {u'e', 0x0630}, {u'h', 0x0627},
        {u'c', 0x0632},  {u'C', 0x0698}, {u'[', 0x062C},   {u']', 0x0686}, {u';', 0x06A9},
        {u'\'', 0x06AF}, {u',', 0x0648}, {0x067E, 0x067E}, {u' ', u' '},
    };
    for (const auto& [key, letter] : rows) {
        SCOPED_TRACE(QString(QChar(key)).toStdString());
        EXPECT_EQ(PersianTypingTest::persianLetterFor(QChar(key)), QChar(letter));
    }
    for (const char16_t key : {u'A', u'S', u'1', u'.', u'\r', char16_t(0x0633)})
        EXPECT_EQ(PersianTypingTest::persianLetterFor(QChar(key)), std::nullopt) << int(key);
}

// The box shows the text in visual order: its caret counts from the logical text's far end.
TEST(PersianTypingTest, LettersGoInAndOutAtTheCaret) {
    struct Step {
        QChar typed;
        int selStart;
        bool taken;
        QString after;
    };
    const Step steps[] = {
        {u's', 0, true, QString(kSeen)},
        {u'a', 0, true, QString(2, kSeen)},                // "s" then "a": two seens
        {u'h', 1, true, QString(kSeen) + kAlef + kSeen},   // one letter from the end
        {kBackspace, 0, true, QString(kSeen) + kAlef},     // the last letter out
        {kBackspace, 2, true, QString(kSeen) + kAlef},     // nothing before the caret
        {u'h', 9, true, QString(kAlef) + kSeen + kAlef},   // a caret beyond the text: the start
        {u'1', 0, false, QString(kAlef) + kSeen + kAlef},  // not mapped: unchanged
        {kBackspace, 1, true, QString(kAlef) + kAlef},     // the letter before the caret
    };
    PersianTypingTest test;
    for (const Step& step : steps) {
        SCOPED_TRACE(QString(step.typed).toStdString() + " at " + std::to_string(step.selStart));
        EXPECT_EQ(test.keyPress(step.typed, step.selStart), step.taken);
        EXPECT_EQ(test.logicalText(), step.after);
    }
    test.clear();
    EXPECT_TRUE(test.logicalText().isEmpty());
}

}  // namespace
