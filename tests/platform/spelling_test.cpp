// The spelling layer on a dictionary made at test time: words, suggestions, the user's own
// dictionary file, and a dictionary that cannot be loaded.
#include <gtest/gtest.h>

#include "platform/spelling/spellchecker.h"
#include "support/tempworkspace.h"
#include "support/tinydictionary.h"

namespace {

using platform::SpellChecker;
using platform::UserWordAdded;

class SpellingTest : public ::testing::Test {
protected:
    testsupport::TempWorkspace workspace;
    QString folder = testsupport::writeTinyDictionary(workspace, testsupport::tinyWords());
    QString userFile = workspace.filePath(QStringLiteral("config/userwords.dic"));
};

TEST_F(SpellingTest, WordsOfTheDictionaryAreCorrectAndOthersGetSuggestions) {
    SpellChecker checker(folder, userFile);
    ASSERT_TRUE(checker.isLoaded());
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("hello")));
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("Hello")));
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("Helo")));
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("hello,")));
    EXPECT_EQ(checker.suggestions(QStringLiteral("Helo")).value(0), QStringLiteral("Hello"));
    EXPECT_TRUE(checker.suggestions(QStringLiteral("qqqqzzzz")).isEmpty());
    EXPECT_TRUE(checker.userWords().isEmpty());
}

TEST_F(SpellingTest, AMissingDictionaryLeavesTheCheckerUnloaded) {
    SpellChecker checker(workspace.filePath(QStringLiteral("nowhere")), userFile);
    EXPECT_FALSE(checker.isLoaded());
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("hello")));
    EXPECT_TRUE(checker.suggestions(QStringLiteral("Helo")).isEmpty());
}

// The user's words are known when the checker starts; an added word is appended to the file,
// whose lines stay as they were (even a last line without its line break), and known at once.
TEST_F(SpellingTest, TheUserDictionaryIsLoadedAndAppendedTo) {
    workspace.writeFile(QStringLiteral("config/userwords.dic"), "Velmora\n\nkelvaro");
    SpellChecker checker(folder, userFile);
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("Velmora")));
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("kelvaro")));
    EXPECT_EQ(checker.userWords(), (QStringList{"Velmora", "kelvaro"}));
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("Rasmi")));
    EXPECT_EQ(checker.addToUserDictionary(QStringLiteral("Rasmi")), UserWordAdded::Added);
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("Rasmi")));
    EXPECT_EQ(workspace.readFile(QStringLiteral("config/userwords.dic")), "Velmora\n\nkelvaro\nRasmi\n");
    EXPECT_TRUE(SpellChecker(folder, userFile).isCorrect(QStringLiteral("Rasmi")));
}

TEST_F(SpellingTest, AFirstWordMakesTheUserDictionaryAndItsFolder) {
    SpellChecker checker(folder, userFile);
    EXPECT_EQ(checker.addToUserDictionary(QStringLiteral("Goftari")), UserWordAdded::Added);
    EXPECT_EQ(workspace.readFile(QStringLiteral("config/userwords.dic")), "Goftari\n");
}

// A user dictionary that cannot be read (here a folder in its place: the tests may run as
// root, who reads any file) or written is left as it was, and the word stays unknown.
TEST_F(SpellingTest, AnUnusableUserDictionaryIsLeftAsItWas) {
    const QString folderInPlace = workspace.makeFolder(QStringLiteral("config/userwords.dic"));
    workspace.writeFile(QStringLiteral("config/userwords.dic/inside"), "kept");
    SpellChecker unreadable(folder, folderInPlace);
    EXPECT_EQ(unreadable.addToUserDictionary(QStringLiteral("Rasmi")), UserWordAdded::Unreadable);
    EXPECT_FALSE(unreadable.isCorrect(QStringLiteral("Rasmi")));
    EXPECT_EQ(workspace.readFile(QStringLiteral("config/userwords.dic/inside")), "kept");

    workspace.writeFile(QStringLiteral("plainfile"), "x");
    SpellChecker unwritable(folder, workspace.filePath(QStringLiteral("plainfile/userwords.dic")));
    EXPECT_EQ(unwritable.addToUserDictionary(QStringLiteral("Rasmi")), UserWordAdded::Unwritable);
    EXPECT_FALSE(unwritable.isCorrect(QStringLiteral("Rasmi")));
    EXPECT_EQ(workspace.readFile(QStringLiteral("plainfile")), "x");
}

}  // namespace
