// The spell check's scan over a work list, on a dictionary made at test time: where it stops,
// what Change, Ignore and Add do, and the work list the page gives it.
#include "editor/spelling/spellscan.h"

#include <gtest/gtest.h>

#include "coursedata/pageobjects/pagedocument.h"
#include "platform/spelling/spellchecker.h"
#include "support/tempworkspace.h"
#include "support/testobjects.h"
#include "support/tinydictionary.h"

namespace {

using editor::SpellEntry;
using editor::SpellScan;
using editor::SpellWorkList;
using State = SpellScan::State;
using T = coursedata::PageObjectType;

class SpellScanTest : public ::testing::Test {
protected:
    SpellWorkList texts(const QStringList& list) {
        SpellWorkList entries;
        for (int i = 0; i < list.size(); ++i)
            entries.push_back({2, list[i], i, false});
        return entries;
    }
    // Every word the scan stops at, ignoring each, to the end.
    QStringList stops(const QStringList& list) {
        SpellScan scan(texts(list), checker);
        QStringList found;
        scan.start();
        while (scan.state() == State::Waiting && found.size() < 20) {
            found << scan.foundWord();
            EXPECT_EQ(scan.text().mid(scan.foundStart(), scan.foundLength()), found.back());
            scan.ignore();
        }
        EXPECT_EQ(scan.state(), State::Finished);
        return found;
    }

    testsupport::TempWorkspace workspace;
    QString userFile = workspace.filePath(QStringLiteral("userwords.dic"));
    platform::SpellChecker checker{testsupport::writeTinyDictionary(workspace, testsupport::tinyWords()),
                                   userFile};
};

// Words are the pieces between single spaces; the engine is asked without the punctuation at
// their ends, while the stop covers the piece as it stands.
TEST_F(SpellScanTest, StopsAtEachUnknownWordInOrder) {
    struct Row {
        const char* why;
        QStringList texts;
        QStringList stops;
    };
    const Row rows[] = {
        {"first word misspelt", {"Helo world"}, {"Helo"}},
        {"all known", {"hello world"}, {}},
        {"punctuation at the ends is not asked", {"\"Hello, world.\" (page)"}, {}},
        {"the stop covers the word with its punctuation", {"hello wrld, page"}, {"wrld,"}},
        {"two spaces in a row give no word", {"hello  wrld"}, {"wrld"}},
        {"a last piece of one character is no word", {"hello q"}, {}},
        {"a last piece of two is", {"hello qq"}, {"qq"}},
        {"a text without a space is one word", {"q"}, {"q"}},
        {"a text ending in a space", {"hello wrld "}, {"wrld"}},
        {"a word with ~- counts as correct", {"ab~-cd wrld"}, {"wrld"}},
        {"punctuation alone", {"-- ..."}, {}},
        {"a line break stays inside the word", {"hello\nwrld page"}, {"hello\nwrld"}},
        {"every text in turn", {"helo", "good wrld", "page"}, {"helo", "wrld"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(stops(row.texts), row.stops) << row.why;
}

TEST_F(SpellScanTest, AStopOffersTheEnginesSuggestionsOrTheWordItself) {
    SpellScan scan(texts({"Helo qqqqzzzz"}), checker);
    EXPECT_EQ(scan.state(), State::NotStarted);
    scan.start();
    ASSERT_EQ(scan.state(), State::Waiting);
    EXPECT_EQ(scan.entryNumber(), 1);
    EXPECT_TRUE(scan.suggestionsEnabled());
    EXPECT_EQ(scan.suggestions().value(0), QStringLiteral("Hello"));
    EXPECT_EQ(scan.proposedChange(), QStringLiteral("Hello"));
    scan.ignore();
    ASSERT_EQ(scan.foundWord(), QStringLiteral("qqqqzzzz"));
    EXPECT_FALSE(scan.suggestionsEnabled());
    EXPECT_EQ(scan.suggestions(), QStringList{SpellScan::noSuggestion()});
    EXPECT_EQ(scan.proposedChange(), QStringLiteral("qqqqzzzz"));
}

// The change offered keeps the punctuation at the word's ends, which the engine was not asked
// about; a word of punctuation inside keeps it where it is.
TEST_F(SpellScanTest, TheOfferedChangeKeepsTheWordsPunctuation) {
    SpellScan scan(texts({"(\"wrld,\" hello"}), checker);
    scan.start();
    ASSERT_EQ(scan.foundWord(), QStringLiteral("(\"wrld,\""));
    EXPECT_EQ(scan.suggestions().value(0), QStringLiteral("world"));
    EXPECT_EQ(scan.proposedChange(), QStringLiteral("(\"world,\""));
    EXPECT_EQ(scan.withWordsPunctuation(QStringLiteral("word")), QStringLiteral("(\"word,\""));
    ASSERT_TRUE(scan.change(scan.proposedChange()));
    EXPECT_EQ(scan.entries()[0].text, QStringLiteral("(\"world,\" hello"));
}

// Change replaces the whole piece, marks the entry and goes on after the replacement; the
// other entries stay unmarked.
TEST_F(SpellScanTest, ChangeMarksTheEntryAndGoesOn) {
    SpellScan scan(texts({"Helo, wrld page", "good wrld"}), checker);
    scan.start();
    ASSERT_TRUE(scan.change(QStringLiteral("Hello")));
    EXPECT_EQ(scan.text(), QStringLiteral("Hello wrld page"));
    ASSERT_EQ(scan.foundWord(), QStringLiteral("wrld"));
    EXPECT_EQ(scan.foundStart(), 6);
    // A replacement the engine does not know either is not asked again.
    ASSERT_TRUE(scan.change(QStringLiteral("wrlds")));
    EXPECT_EQ(scan.entryNumber(), 2);
    scan.ignore();
    EXPECT_EQ(scan.state(), State::Finished);
    ASSERT_EQ(scan.entries().size(), 2u);
    EXPECT_EQ(scan.entries()[0], (SpellEntry{2, QStringLiteral("Hello wrlds page"), 0, true}));
    EXPECT_EQ(scan.entries()[1], (SpellEntry{2, QStringLiteral("good wrld"), 1, false}));
}

// A change that would make the text longer than its 1020-character field is refused.
TEST_F(SpellScanTest, AChangeBeyondTheFieldIsRefused) {
    const QString text = QStringLiteral("Helo") + QStringLiteral(" hello").repeated(169);  // 1018 characters
    SpellScan scan(texts({text}), checker);
    scan.start();
    EXPECT_FALSE(scan.change(QStringLiteral("Hellooo")));
    EXPECT_EQ(scan.text(), text);
    EXPECT_EQ(scan.state(), State::Waiting);
    EXPECT_FALSE(scan.entries()[0].changed);
    EXPECT_TRUE(scan.change(QStringLiteral("Hello,")));
    EXPECT_EQ(scan.entries()[0].text.size(), 1020);
}

// Add puts the word as the engine was asked about it into the user's dictionary; the scan
// waits at the word, and the next check accepts it.
TEST_F(SpellScanTest, AddKeepsTheWordForTheNextCheck) {
    SpellScan scan(texts({"Velmora, hello"}), checker);
    scan.start();
    ASSERT_EQ(scan.foundWord(), QStringLiteral("Velmora,"));
    EXPECT_EQ(scan.addWordToDictionary(), platform::UserWordAdded::Added);
    EXPECT_EQ(scan.foundWord(), QStringLiteral("Velmora,"));
    EXPECT_EQ(workspace.readFile(QStringLiteral("userwords.dic")), "Velmora\n");
    platform::SpellChecker next(workspace.filePath(QStringLiteral("dict")), userFile);
    SpellScan again(texts({"Velmora, hello"}), next);
    again.start();
    EXPECT_EQ(again.state(), State::Finished);
}

TEST_F(SpellScanTest, NoTextsFinishAtOnce) {
    SpellScan scan({}, checker);
    scan.start();
    EXPECT_EQ(scan.state(), State::Finished);
    EXPECT_EQ(scan.addWordToDictionary(), std::nullopt);
    EXPECT_FALSE(scan.change(QStringLiteral("x")));
}

// The work list holds the Text and TextBox objects with a text, trimmed, by their index; only
// changed entries go back, by that index.
TEST(SpellWorkListTest, TextsOfThePageGoAndComeBackByIndex) {
    using testsupport::object;
    coursedata::PageDocument document;
    coursedata::PageObject text = object(T::Text, 0, 0, 10, 10);
    text.text = QStringLiteral("  Helo world  ");
    coursedata::PageObject empty = object(T::Text, 0, 0, 10, 10);
    empty.text = QStringLiteral("   ");
    coursedata::PageObject memo = object(T::Memo, 0, 0, 10, 10);
    memo.text = QStringLiteral("Helo");
    coursedata::PageObject box = object(T::TextBox, 0, 0, 10, 10);
    box.text = QStringLiteral("wrld");
    for (const coursedata::PageObject& o : {text, empty, memo, box})
        document.appendObject(o);
    SpellWorkList entries = editor::spellWorkList(document.objects());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (SpellEntry{2, QStringLiteral("Helo world"), 0, false}));
    EXPECT_EQ(entries[1], (SpellEntry{18, QStringLiteral("wrld"), 3, false}));
    entries[0].text = QStringLiteral("Hello world");
    entries[0].changed = true;
    entries[1].text = QStringLiteral("not written");
    editor::writeBackSpellEntries(document, entries);
    EXPECT_EQ(document.objects()[0].text, QStringLiteral("Hello world"));
    EXPECT_EQ(document.objects()[3].text, QStringLiteral("wrld"));
    EXPECT_EQ(document.objects()[2].text, QStringLiteral("Helo"));
}

}  // namespace
