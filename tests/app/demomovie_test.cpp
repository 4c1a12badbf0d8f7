// The demo course's film in the real program: a plain click on the film object of the first
// lesson opens the older movie player in the product-line skin, which plays the film to its
// end on the silent device with its English and Persian captions; a click with Shift opens the
// newer player, which shows the same captions. The page window's "Movie Game" button plays the
// unit's game film in the movie game.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "movies/game/formmoviegame.h"
#include "movies/player/movieplayerwindow.h"
#include "platform/media/mediaplayercontrol.h"
#include "skins/button/button.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;

TEST(DemoMovie, APlainClickOnTheFilmPlaysItWithItsCaptions) {
    DemoRun run;
    bool ended = false;
    app::ProgramSetup program(kEdition, run.programFolder(), [&] { ended = true; });
    BoxAnswers boxes(program);
    QStringList english;
    QStringList persian;
    movies::MovieSkinKind skin = movies::MovieSkinKind::Default;
    bool playedToItsEnd = false;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr)
            return;
        skin = window->skinKind();
        window->cmdHideClick();  // the caption panel shown
        QLabel* caption = window->controls().textBoxTranslateRelvano;
        const auto note = [&](QStringList& seen) {
            if (!caption->text().isEmpty() && !seen.contains(caption->text()))
                seen << caption->text();
        };
        // English for the first two lines, then Persian.
        const bool twoLines = testsupport::waitFor([&] {
            note(english);
            return english.size() >= 2 || window->isUnloaded();
        });
        EXPECT_TRUE(twoLines);
        window->controls().cmdEnglishRelvano->setIsButtonDown(true);
        window->cmdEnglishRelvanoClick();
        playedToItsEnd = testsupport::waitFor([&] {
            if (window->isUnloaded())
                return false;
            if (window->checkEnglish() == 1)
                note(persian);
            return window->player().playState() == platform::wmp::PlayStateStopped;
        });
        window->myButtonsClick(3);  // close
    });
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    QTest::mouseClick(startPage->buttonPush(0), Qt::LeftButton, {}, QPoint(125, 59));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr);
    page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    const PageObject* film = firstOfType(page->context().document.objects(), PageObjectType::Movie);
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->picmask.trimmed(), QStringLiteral("D0U01Mv1.tit"));
    clickObject(*page, *film);

    EXPECT_EQ(skin, movies::MovieSkinKind::ProductLine);
    EXPECT_TRUE(playedToItsEnd);
    EXPECT_EQ(english.value(0), QStringLiteral("Anna: Good morning, Ben!"));
    EXPECT_EQ(english.value(1), QStringLiteral("Ben: Good morning, Anna. Is this your book?"));
    // The Persian caption is the line's meaning made for the legacy caption font.
    EXPECT_FALSE(persian.isEmpty());
    EXPECT_FALSE(ended);
}

TEST(DemoMovie, AClickWithShiftOpensTheNewerPlayerWithTheSameCaptions) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    QString windowName;
    QStringList english;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr)
            return;
        windowName = window->objectName();
        window->cmdHideClick();
        QLabel* caption = window->controls().textBoxTranslateRelvano;
        const bool twoLines = testsupport::waitFor([&] {
            if (!caption->text().isEmpty() && !english.contains(caption->text()))
                english << caption->text();
            return english.size() >= 2 || window->isUnloaded();
        });
        EXPECT_TRUE(twoLines);
        window->myButtonsClick(3);  // close
    });
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    QTest::mouseClick(startPage->buttonPush(0), Qt::LeftButton, {}, QPoint(125, 59));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr);
    page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    const PageObject* film = firstOfType(page->context().document.objects(), PageObjectType::Movie);
    ASSERT_NE(film, nullptr);
    clickObject(*page, *film, Qt::ShiftModifier);

    EXPECT_EQ(windowName, QStringLiteral("FormPlayMovieWMP2"));
    EXPECT_EQ(english.value(0), QStringLiteral("Anna: Good morning, Ben!"));
    EXPECT_EQ(english.value(1), QStringLiteral("Ben: Good morning, Anna. Is this your book?"));
}

// In unit 1 the button opens the game on "F0U01.wmv" with the subtitle lines of "D0U01.tit": a
// muted scene, its line among four texts; the right text starts the next turn.
TEST(DemoMovie, TheMovieGameButtonPlaysTheUnitsGameFilm) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    QString windowName;
    int lines = 0;
    QStringList offered;
    bool muted = false;
    int turnsAfterRightClick = 0;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        windowName = shown.objectName();
        auto* game = qobject_cast<movies::FormMovieGame*>(&shown);
        if (game == nullptr)
            return;
        // The first turn comes once the film is open.
        EXPECT_TRUE(testsupport::waitFor([&] { return game->turnsPlayed() == 1 || game->isUnloaded(); }));
        lines = game->subtitles().lastIndex();
        for (int i = 0; i < 4; ++i)
            offered << game->labelSubtitle(i).text();
        muted = game->player().mute();
        game->answerClick(game->turn().rightPosition);
        turnsAfterRightClick = game->turnsPlayed();
        emit game->buttonExit().click();
    });
    player::FormMain* page = startOnPage(program, QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->controls().cmdMovieGame->isVisible());
    boxes.shown.clear();
    QTest::mouseClick(page->controls().cmdMovieGame, Qt::LeftButton);

    EXPECT_EQ(windowName, QStringLiteral("FormMovieGame"));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
    EXPECT_GE(lines, 5);
    ASSERT_EQ(offered.size(), 4);
    for (const QString& text : offered)
        EXPECT_TRUE(text.contains(u':')) << text.toStdString();  // with the speaker's prefix
    EXPECT_TRUE(muted);
    EXPECT_EQ(turnsAfterRightClick, 2);
}

}  // namespace
