/*
 * Checks the steps that lead from a word to its article page. A word is stripped of signs and
 * accents and put in upper case to make a key; findaword() looks the key up in the index, and the
 * entry number it finds selects the records of the reference file, which runs parallel to the
 * index. WordLookup then builds a page from those references through the page loader it is given.
 * The content filter can stop a word before any of this. The sign and filter tests need no files,
 * while the reference tests write small ones.
 */
#include <gtest/gtest.h>

#include "dictionary/lookup/contentfilter.h"
#include "dictionary/lookup/wordlookup.h"
#include "dictionary/lookup/wordsigns.h"
#include "dictionaryfixture.h"
#include "support/logcapture.h"

using dictionary::ArticleReference;

namespace {

// The flag changes how dots and brackets are treated. Without it they are dropped. With it, a word
// ending in the sign loses that last one and has the others turned into spaces: in "bank (river)"
// the "(" becomes a second space after "bank".
TEST(WordSigns, RemoveSignMain) {
    const struct {
        QString word;
        bool trailingSign;
        QString expected;
    } cases[] = {
        {QStringLiteral("a.m."), false, QStringLiteral("am")},
        {QStringLiteral("a.m."), true, QStringLiteral("a m")},  // the last "." dropped, the others spaces
        {QStringLiteral("e.g"), true, QStringLiteral("eg")},    // no final ".": every "." goes
        {QStringLiteral("wow!, and/or"), false, QStringLiteral("wow and or")},
        {QStringLiteral("bank (river)"), false, QStringLiteral("bank river")},
        {QStringLiteral("bank (river)"), true, QStringLiteral("bank  river")},
        {QStringLiteral("(a) b"), true, QStringLiteral("a b")},  // no final ")": both brackets go
        {QString::fromUtf16(u"caf\u00E9 na\u00EFve \u00C5ngstr\u00F6m \u00DCber Espa\u00F1a"), false,
         QStringLiteral("cafe naive Angstrom Uber Espana")},
        {QStringLiteral("say \"hi\""), false, QStringLiteral("say ``hi``")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dictionary::removeSignMain(c.word, c.trailingSign), c.expected)
            << c.word.toStdString() << " " << c.trailingSign;
}

// The key is in upper case and without accents. Hyphens stay, dots and "!" go, and "/" becomes a
// space so that the two parts do not run together.
TEST(WordSigns, ReferenceKey) {
    EXPECT_EQ(dictionary::referenceKey(QString::fromUtf16(u"vis-\u00E0-vis!")), QStringLiteral("VIS-A-VIS"));
    EXPECT_EQ(dictionary::referenceKey(QStringLiteral("a.k.a/x")), QStringLiteral("AKA X"));
}

TEST(ContentFilter, BlocksAndRenamesOnlyWithTheFilterOn) {
    const struct {
        QString word;
        bool blocked;
    } cases[] = {
        {QStringLiteral("Israel"), true},       {QStringLiteral("isr."), true},
        {QStringLiteral("Jack"), true},         {QStringLiteral("Arabian Gulf"), true},
        {QStringLiteral("Persian Gulf"), true}, {QStringLiteral(" jack"), false},  // compared untrimmed
        {QStringLiteral("jackal"), false},                                         // compared whole
        {QStringLiteral("bank"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dictionary::isInvalidDicEntry(c.word, true), c.blocked) << c.word.toStdString();
        // With the filter off, the same words must pass, including those blocked above.
        EXPECT_FALSE(dictionary::isInvalidDicEntry(c.word, false)) << c.word.toStdString();
    }
    // Renaming trims the entry and ignores its letter case, whereas the blocking test above
    // compares without trimming.
    EXPECT_EQ(dictionary::displayedEntry(QStringLiteral(" Arabian gulf "), true),
              QStringLiteral("Persian Gulf"));
    EXPECT_EQ(dictionary::displayedEntry(QStringLiteral("Arabian Gulf"), false),
              QStringLiteral("Arabian Gulf"));
    EXPECT_EQ(dictionary::displayedEntry(QStringLiteral("bank"), true), QStringLiteral("bank"));
}

// Entries count from 1: APPLE is 1, BANK 2 to 4, CAT 5, JACK 6 and ZEBRA 7.
class WordReferences : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        // "BANK" stands three times; its references sort by their prefixes, not by entry.
        writeWords("ahd4.ind", {QStringLiteral("APPLE"), QStringLiteral("BANK"), QStringLiteral("BANK"),
                                QStringLiteral("BANK"), QStringLiteral("CAT"), QStringLiteral("JACK"),
                                QStringLiteral("ZEBRA")});
        // Reference n belongs to index entry n, so both lists need the same length and order.
        // BANK's three stand as 0003, 0001, 0002, which shows whether they are really sorted.
        writeReferences({QStringLiteral("0001aaaaapple001x"), QStringLiteral("0003bbbbbank0003x"),
                         QStringLiteral("0001bbbbbank0001x"), QStringLiteral("0002cccbbank0002x"),
                         QStringLiteral("0001ccccat000001x"), QStringLiteral("0001jjjjjack0001x"),
                         QStringLiteral("0001zzzzzebra001x")});
    }

    // Turns references into their stored text, so that a failed comparison prints readable lists.
    static QStringList texts(const dictionary::ArticleReferences& references) {
        QStringList list;
        for (const ArticleReference& r : references)
            list << r.text();
        return list;
    }
};

TEST_F(WordReferences, AWordStoredSeveralTimesGivesAllItsReferencesInPrefixOrder) {
    const auto found = dictionary::findaword(QStringLiteral("BANK"), files, false);
    ASSERT_TRUE(found);
    // The first entry of the run 2 to 4, whichever of the three the search meets first.
    EXPECT_EQ(found->entry, 2);
    EXPECT_EQ(texts(found->references),
              (QStringList{QStringLiteral("0001bbbbbank0001x"), QStringLiteral("0002cccbbank0002x"),
                           QStringLiteral("0003bbbbbank0003x")}));
    // A record is cut by position: "0001" sorts, "bbbb" names the page, "bank0001" is the anchor
    // in it, and a closing character follows.
    EXPECT_EQ(found->references[0].pageName(), QStringLiteral("bbbb"));
    EXPECT_EQ(found->references[0].anchor(), QStringLiteral("bank0001"));
}

TEST_F(WordReferences, RunsAtTheEdgesMissesAndTheFilter) {
    // Having a result does not mean the word was found. "BANANA" returns its neighbour APPLE; only
    // a blocked word returns nothing. Callers that need an exact match must check for it
    // themselves.
    const struct {
        const char* word;
        bool filter;
        std::optional<qint32> entry;  // nothing: blocked
        int references;
    } cases[] = {
        {"APPLE", false, 1, 1},      {"ZEBRA", false, 7, 1},
        {"a.p.p.l.e!", false, 1, 1},  // dots and "!" are not part of the key
        {"BANANA", false, 1, 1},      // a miss: the entry the search stopped at, alone
        {"JACK", false, 6, 1},       {"JACK", true, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const auto found = dictionary::findaword(QString::fromLatin1(c.word), files, c.filter);
        ASSERT_EQ(found.has_value(), c.entry.has_value()) << c.word;
        // A blocked word has no result to look into, so the checks below are left out for it.
        if (!found)
            continue;
        EXPECT_EQ(found->entry, *c.entry) << c.word;
        EXPECT_EQ(found->references.size(), size_t(c.references)) << c.word;
    }
}

TEST_F(WordReferences, DamagedReferenceFilesGiveNoReferences) {
    // Shorter than the record of "ZEBRA" (entry 7), and missing altogether.
    writeReferences({QStringLiteral("0001aaaaapple001x"), QStringLiteral("0001zzzzz")});
    testsupport::LogCapture log;
    const auto zebra = dictionary::findaword(QStringLiteral("ZEBRA"), files, false);
    ASSERT_TRUE(zebra);
    // The word itself is still found in the index; only its references are lost, and the log says
    // so.
    EXPECT_TRUE(zebra->references.empty());
    EXPECT_FALSE(log.lines().isEmpty());
    QFile::remove(platform::resolvePath(files.references));
    EXPECT_TRUE(dictionary::findaword(QStringLiteral("APPLE"), files, false)->references.empty());
}

TEST_F(WordReferences, SearchaWordShowsAPageOnlyForAWordOfTheIndex) {
    // Records the pages asked for, so a test can prove that none was read.
    std::vector<QString> loaded;
    dictionary::WordLookup lookup(
        files,
        [&](const QString& page) -> std::optional<QByteArray> {
            loaded.push_back(page);
            return QByteArray("<h><!--end--><A NAME=\"") + page.toLatin1() + "x\">" + page.toLatin1() +
                   "<!--end-->";
        },
        true);
    const auto page = lookup.searchaWord(QStringLiteral("bank."));
    ASSERT_TRUE(page);
    // The lookup keeps the references of its last search; the final dot of "bank." is no part of
    // the key.
    EXPECT_EQ(lookup.references().size(), 3u);
    EXPECT_TRUE(page->startsWith(QStringLiteral("<h><!--end-->")));

    // findaword() would give a neighbouring entry here, so searchaWord() has to compare the words
    // before it shows a page.
    EXPECT_FALSE(lookup.searchaWord(QStringLiteral("banana")));  // not in the index
    // Cleared so that only a page asked for on behalf of the blocked word could show up below.
    loaded.clear();
    EXPECT_FALSE(lookup.searchaWord(QStringLiteral("Jack")));  // blocked
    EXPECT_TRUE(loaded.empty());
}

}  // namespace
