// The demo course's dictionary in the real program: the tool bar's dictionary button opens the
// dictionary window at "A" with its start page; typing a word moves the list and shows its
// short meaning, Enter shows its article, a cross-reference builds the linked article's page
// and a pronunciation link plays the word on the silent device; then the word box of the
// product-line tool bar hands its word over.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>

#include "demorun.h"
#include "dictionary/window/articleview.h"
#include "dictionary/window/formvelmoradic.h"
#include "dictionary/window/meaninglabel.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"

namespace {

using namespace demotest;

// The address of the first link on the page whose text is `caption`.
QString linkTo(const QString& page, const QString& caption) {
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\">%1</a>").arg(caption));
    return link.match(page).captured(1);
}

// The words' sounds are heard on a private sound server.
class DemoDictionary : public testsupport::WithPulseServer<> {};

TEST_F(DemoDictionary, TheToolBarOpensTheDictionaryAndTheWordBoxHandsItsWordOver) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    int openings = 0;
    QStringList seen;
    program.dictionaryWindows().setShownHook([&](QWidget& shown) {
        auto* w = qobject_cast<dictionary::FormVelmoraDic*>(&shown);
        ASSERT_NE(w, nullptr);
        dictionary::ArticleView* view = w->webBrowser1();
        if (++openings == 1) {
            EXPECT_EQ(w->style(), dictionary::DictionaryStyle::ProductLine);
            EXPECT_EQ(w->textSearch()->text(), QStringLiteral("A"));
            EXPECT_EQ(w->listEntry()->item(0)->text(), QStringLiteral("a"));
            seen << view->toPlainText();
            // Typing replaces the selected "A".
            QTest::keyClicks(w->textSearch(), QStringLiteral("bank"));
            EXPECT_EQ(w->listEntry()->item(0)->text(), QStringLiteral("bank"));
            seen << w->labelMeaning()->text();
            QTest::keyClick(w->textSearch(), Qt::Key_Return);
            seen << view->toPlainText();
            // The cross-reference to "money" builds that article's page.
            const QString money = linkTo(view->page(), QStringLiteral("money"));
            EXPECT_TRUE(money.contains(u'@')) << money.toStdString();
            emit view->anchorClicked(QUrl(money));
            seen << view->toPlainText();
            // The speaker of the article plays the word.
            const QRegularExpression sound(QStringLiteral("href=\"(w\\d+\\.wav)\""));
            const QString wave = sound.match(view->page()).captured(1);
            emit view->anchorClicked(QUrl(wave));
            seen << w->pronunciationLinks().lastWaveName();
            QTest::keyClick(w->listEntry(), Qt::Key_Escape);
        } else {
            seen << w->textSearch()->text() << view->toPlainText();
            w->myButtonClick(0);
        }
    });
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    QTest::mouseClick(startPage->buttonPush(0), Qt::LeftButton, {}, QPoint(125, 59));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr);
    skins::Button* dictionaryButton = page->controls().buttonControl.at(2);
    QTest::mouseClick(dictionaryButton, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(openings, 1);
    ASSERT_EQ(seen.size(), 5) << seen.join(u'|').toStdString();
    EXPECT_TRUE(seen[0].contains(QStringLiteral("Type a word into the box")));
    EXPECT_EQ(seen[1], QStringLiteral(u"\u0628\u0627\u0646\u06A9"));
    EXPECT_TRUE(seen[2].contains(QStringLiteral("A place that keeps money")));
    EXPECT_TRUE(seen[3].contains(QStringLiteral("What you pay with")));
    EXPECT_FALSE(seen[3].contains(QStringLiteral("A place that keeps")));
    EXPECT_TRUE(seen[4].endsWith(QStringLiteral(".wav"))) << "the word did not play";

    // The product-line word box hands its word to the dictionary.
    page->controls().textwordSearch->setEditText(QStringLiteral("teacher"));
    QTest::mouseClick(dictionaryButton, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(openings, 2);
    ASSERT_EQ(seen.size(), 7);
    EXPECT_EQ(seen[5], QStringLiteral("teacher"));
    EXPECT_TRUE(seen[6].contains(QStringLiteral("Someone who gives a lesson")));
}

}  // namespace
