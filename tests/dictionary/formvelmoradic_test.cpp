// The dictionary window over a small dictionary: a handed-over word, the start page, the
// French course, typing and Enter, the links of an article page, Escape, and a course without
// dictionary data.
#include "dictionary/window/formvelmoradic.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "dictionary/window/articleview.h"
#include "dictionary/window/meaninglabel.h"
#include "dictionarywindowfixture.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "support/logcapture.h"

namespace {

using dictionary::FormVelmoraDic;

// Opens the full dictionary window over the fixture's files. Tests change files and edition
// settings before open(), since the window reads them while loading.
class DictionaryWindow : public DictionaryWindowFixture {
protected:
    void TearDown() override {
        window.reset();
        DictionaryWindowFixture::TearDown();
    }

    // An empty word means no request, which leads to the start page. The reference is good until
    // the next open() or TearDown().
    FormVelmoraDic& open(const QString& word = {}) {
        window = std::make_unique<FormVelmoraDic>(services(), word);
        window->load();
        window->show();
        window->activate();
        return *window;
    }
    // The page source as handed to the view, tags included; shownText() is the text a reader sees.
    QString page() const { return window->webBrowser1()->page(); }
    QString shownText() const { return window->webBrowser1()->toPlainText(); }

    std::unique_ptr<FormVelmoraDic> window;
};

TEST_F(DictionaryWindow, AHandedOverWordIsLookedUpAtLoadAndTheRequestCleared) {
    // open() is not used, because the state between load and activation is what matters: the
    // lookup is done at load, while the request stays set until the window is activated.
    window = std::make_unique<FormVelmoraDic>(services(), QStringLiteral("bank"));
    window->load();
    EXPECT_TRUE(window->searchRequest());
    EXPECT_EQ(window->textSearch()->text(), QStringLiteral("bank"));
    EXPECT_EQ(window->listEntry()->item(0)->text(), QStringLiteral("bank"));
    EXPECT_EQ(window->labelMeaning()->text(), QStringLiteral("bank-meaning"));
    // Both articles of the word, in the order of their sort prefixes.
    const qsizetype money = page().indexOf(QStringLiteral("money"));
    // indexOf() gives -1 for a missing text, so the two checks below prove that both articles are
    // there as well as their order.
    const qsizetype river = page().indexOf(QStringLiteral("river side"));
    EXPECT_GE(money, 0);
    EXPECT_GT(river, money);
    window->show();
    window->activate();
    // Activation uses up the request. While it is set, activation must not put the start page over
    // the article.
    EXPECT_FALSE(window->searchRequest());
    EXPECT_TRUE(page().contains(QStringLiteral("money")));  // no start page over it
}

TEST_F(DictionaryWindow, WithoutARequestTheStartPageShowsAtTheA) {
    FormVelmoraDic& w = open();
    EXPECT_EQ(w.textSearch()->text(), QStringLiteral("A"));
    // The "A" is selected so that the first key typed replaces it instead of being added to it.
    EXPECT_EQ(w.textSearch()->selectedText(), QStringLiteral("A"));
    EXPECT_EQ(w.listEntry()->item(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(w.listEntry()->count(), 12);
    EXPECT_TRUE(shownText().contains(QStringLiteral("Start page of the dictionary")));
    // Typing replaces the "A": the list moves to the word and shows its meaning.
    QTest::keyClicks(w.textSearch(), QStringLiteral("cat"));
    EXPECT_EQ(w.textSearch()->text(), QStringLiteral("cat"));
    EXPECT_EQ(w.listEntry()->item(0)->text(), QStringLiteral("cat"));
    // "cat" is entry 5 of the file, counted from zero, and the scroll value is the entry shown in
    // row 0.
    EXPECT_EQ(w.vScroll1()->value(), 5);
    EXPECT_EQ(w.labelMeaning()->text(), QStringLiteral("gorbeh"));
    // Typing moves the list and the meaning only; the article view keeps its page until a row is
    // opened.
    EXPECT_TRUE(shownText().contains(QStringLiteral("Start page")));
}

TEST_F(DictionaryWindow, EnterShowsTheArticlesOfTheFirstRow) {
    FormVelmoraDic& w = open();
    // Setting the text moves the list just as typing does, so "book" is in row 0 when Enter opens
    // that row.
    w.textSearch()->setText(QStringLiteral("book"));
    EXPECT_EQ(w.listEntry()->item(0)->text(), QStringLiteral("book"));
    QTest::keyClick(w.textSearch(), Qt::Key_Return);
    EXPECT_EQ(w.textSearch()->text(), QStringLiteral("book"));
    EXPECT_TRUE(shownText().contains(QStringLiteral("pages")));
    EXPECT_FALSE(shownText().contains(QStringLiteral("money")));
    // The list stays where it was while the window writes the row into the box.
    EXPECT_EQ(w.listEntry()->item(0)->text(), QStringLiteral("book"));
}

TEST_F(DictionaryWindow, TheFrenchCourseOpensItsFirstRowAndLooksNothingUp) {
    core::appState().edition.frenchCourse = true;
    // Both files must exist before open(), because the French course opens its first row during
    // loading: "abeille", with "zanbur" at the same position.
    writeWords("Frdic.ind", latin({"abeille", "maison"}));
    writeWords("FrDicM.ind", latin({"zanbur", "khaneh"}));
    FormVelmoraDic& w = open(QStringLiteral("bank"));
    EXPECT_EQ(w.style(), dictionary::DictionaryStyle::ProductLine);
    EXPECT_TRUE(page().contains(QStringLiteral("zanbur")));
    EXPECT_FALSE(page().contains(QStringLiteral("money")));
    EXPECT_EQ(w.textSearch()->text(), QStringLiteral("abeille"));
    // The handed-over "bank" is not looked up, and here activation leaves the request set. Only
    // closing the window clears it.
    EXPECT_TRUE(w.searchRequest());
    w.myButtonClick(0);
    EXPECT_TRUE(w.isUnloaded());
    EXPECT_FALSE(w.searchRequest());
}

TEST_F(DictionaryWindow, TheLinksOfAnArticlePage) {
    // The links are sent as the view's own signal, so no place on the page has to be clicked. In
    // "0002.htm@bank0001" the part after the "@" names the article.
    FormVelmoraDic& w = open(QStringLiteral("apple"));
    // A cross-reference builds the page of the article it names.
    emit w.webBrowser1()->anchorClicked(QUrl(QStringLiteral("0002.htm@bank0001")));
    EXPECT_TRUE(shownText().contains(QStringLiteral("money")));
    EXPECT_FALSE(shownText().contains(QStringLiteral("a fruit")));
    // A word sound plays on the clip player; a web address goes to the web-link opener.
    emit w.webBrowser1()->anchorClicked(QUrl(QStringLiteral("bank0001.wav")));
    ASSERT_EQ(played.size(), 1);
    // The sound is written to a temporary file first, and the player gets that file's path.
    EXPECT_TRUE(played.front().endsWith(QStringLiteral("Temp1297.wav"), Qt::CaseInsensitive));
    emit w.webBrowser1()->anchorClicked(QUrl(QStringLiteral("http://words.example/bank")));
    EXPECT_TRUE(neighbours.calls.contains(QStringLiteral("navigateToUrl http://words.example/bank")));
    // Neither the sound nor the web address replaces the article on show.
    EXPECT_TRUE(shownText().contains(QStringLiteral("money")));
}

// The meaning under the article follows an article link to the word the reference file names
// for that article; a link no reference names leaves it as it was.
TEST_F(DictionaryWindow, TheMeaningFollowsAnArticleLink) {
    FormVelmoraDic& w = open(QStringLiteral("apple"));
    ASSERT_EQ(w.labelMeaning()->text(), QStringLiteral("sib"));
    // The steps build on each other. The last link has no reference, so "sib" can only be what the
    // step before it left.
    const struct {
        const char* link;
        const char* meaning;
    } steps[] = {
        {"0002.htm@bank0001", "bank-meaning"}, {"0001.htm@apple001", "sib"}, {"0002.htm@nowhere1", "sib"}};
    for (const auto& step : steps) {
        emit w.webBrowser1()->anchorClicked(QUrl(QString::fromLatin1(step.link)));
        EXPECT_EQ(w.labelMeaning()->text(), QString::fromLatin1(step.meaning)) << step.link;
    }
    // Links change the article and its meaning, but the search box keeps the word the user looked
    // up.
    EXPECT_EQ(w.textSearch()->text(), QStringLiteral("apple"));
}

TEST_F(DictionaryWindow, EscapeClosesFromTheListAndFromTheSearchBox) {
    const struct {
        const char* control;
        // Picks the control from the window under test, since each case opens a new window and a
        // stored pointer would outlive the old one.
        std::function<QWidget*(FormVelmoraDic&)> of;
    } cases[] = {
        {"list", [](FormVelmoraDic& w) -> QWidget* { return w.listEntry(); }},
        {"search box", [](FormVelmoraDic& w) -> QWidget* { return w.textSearch(); }},
        {"article view", [](FormVelmoraDic& w) -> QWidget* { return w.webBrowser1(); }},
    };
    for (const auto& c : cases) {
        FormVelmoraDic& w = open(QStringLiteral("bank"));
        QTest::keyClick(c.of(w), Qt::Key_Escape);
        EXPECT_TRUE(w.isUnloaded()) << c.control;
        EXPECT_FALSE(w.searchRequest()) << c.control;
    }
}

TEST_F(DictionaryWindow, TheListKeysPageThroughTheWholeFile) {
    FormVelmoraDic& w = open();
    // Row 11 is the last of the twelve, so Down has to scroll by one entry. The selection stays on
    // row 11, which now shows entry 12, "lamp".
    w.listEntry()->setCurrentRow(11);
    QTest::keyClick(w.listEntry(), Qt::Key_Down);
    EXPECT_EQ(w.vScroll1()->value(), 1);
    EXPECT_EQ(w.listEntry()->item(11)->text(), QStringLiteral("lamp"));
    EXPECT_EQ(w.listEntry()->currentRow(), 11);
    QTest::keyClick(w.listEntry(), Qt::Key_Return);
    EXPECT_EQ(w.textSearch()->text(), QStringLiteral("lamp"));
}

TEST_F(DictionaryWindow, ACourseWithoutDictionaryDataSaysSo) {
    // Removed before open(), because missing data is noticed during loading.
    QFile::remove(platform::resolvePath(files.englishEntryWords));
    testsupport::LogCapture log;
    FormVelmoraDic& w = open();
    EXPECT_TRUE(w.dataMissing());
    EXPECT_EQ(w.listEntry()->count(), 0);
    EXPECT_TRUE(shownText().contains(QString::fromLatin1(FormVelmoraDic::DataNotFoundText)));
    // The log names the file that could not be found, while the reader sees only the general text.
    EXPECT_TRUE(log.lines().join(u'\n').contains(QStringLiteral("AHD4b.ind")));
    // Typing and Enter on an empty list must find no row to open and leave the list empty.
    QTest::keyClicks(w.textSearch(), QStringLiteral("x"));
    QTest::keyClick(w.textSearch(), Qt::Key_Return);
    EXPECT_EQ(w.listEntry()->count(), 0);
}

TEST_F(DictionaryWindow, AMissingStartPageLeavesTheViewBlank) {
    // A missing start page gives an empty view, not the text shown for missing dictionary data.
    QFile::remove(workspace.filePath(QStringLiteral("disc/123.tzh/htm/a.htm")));
    open();
    EXPECT_TRUE(page().isEmpty());
}

}  // namespace
