#include "speech/recognition/writtenwords.h"

#include <gtest/gtest.h>

namespace speech {
namespace {

TEST(WrittenWordsTest, HeardWordsComeSpeltAsTheGrammarSpellsThem) {
    const struct {
        const char* list;
        const char* heard;
        const char* written;  // nullptr: no phrase holds the words, they come back as heard
    } cases[] = {
        {"I (really) like it.", "i really", "I really"},
        {"I (really) like it.", "like it", "like it."},
        {"I (really) like it.", "i really like it", "I really like it."},
        {"Yes, I do.", "yes", "Yes,"},
        {"Ok/Close window", "close window", "Close window"},
        {"Ok/Close the Window/Close window", "close window", "Close window"},
        {"Well-known \"words\"...", "known words", "known words"},
        {"It costs 1,000 dollars", "1 000 dollars", "1,000 dollars"},
        {"It costs 1,000 dollars", "costs 1", "costs 1,000"},
        {"I (really) like it.", "like i", nullptr},
        {"I (really) like it.", "LIKE IT", nullptr},
        {"I (really) like it.", "good", nullptr},
        {"I (really) like it.", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " / " + c.heard);
        const CommandGrammar grammar(QString::fromUtf8(c.list));
        const QString heard = QString::fromUtf8(c.heard);
        const QString written = writtenWords(grammar, heard);
        if (!c.written) {
            EXPECT_EQ(written, heard);
            continue;
        }
        EXPECT_EQ(written, QString::fromUtf8(c.written));
        // The words are a stretch of one phrase that says what was heard: whole written words,
        // so a written word that says more than the heard part of it comes whole.
        EXPECT_TRUE(spokenForm(written).startsWith(heard)) << written.toStdString();
        bool inAPhrase = false;
        for (const GrammarPhrase& phrase : grammar.phrases())
            inAPhrase = inAPhrase || phrase.text.contains(written);
        EXPECT_TRUE(inAPhrase);
    }
}

}  // namespace
}  // namespace speech
