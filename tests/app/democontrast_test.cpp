// Text that the demo's windows write on the pictures of its skin reads: against every pixel of
// the picture behind it (or the label's own back colour where it fills one), the text's colour
// meets the contrast ratio for body text. The windows are the real ones, opened on the demo
// course; the places and colours are theirs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "demorun.h"
#include "movies/game/formmoviegame.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/roleplay/formroleplaystart.h"
#include "movies/roleplay/roleplaytestwindow.h"
#include "support/contrast.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;

// The lowest contrast of a label's text colour against what is behind the text: the label's
// own back colour where it fills its background, else the picture under it.
struct Reading {
    std::string what;
    double lowest = 0;
    bool inside = false;
};

// `picture`: what the label's parent shows behind its children.
Reading readingOf(const std::string& what, const QImage& picture, QLabel& label) {
    label.ensurePolished();
    const QRect area = label.geometry();
    const QColor text = label.palette().color(label.foregroundRole());
    if (label.autoFillBackground())
        return {what, testsupport::contrastRatio(text, label.palette().color(label.backgroundRole())), true};
    return {what, testsupport::lowestContrast(picture, area, text), picture.rect().contains(area)};
}

void expectReadable(const std::vector<Reading>& readings) {
    EXPECT_FALSE(readings.empty());
    for (const Reading& r : readings) {
        EXPECT_TRUE(r.inside) << r.what << " lies outside the picture behind it";
        EXPECT_GE(r.lowest, testsupport::ReadableTextContrast) << r.what;
    }
}

class DemoContrast : public ::testing::Test {
protected:
    player::FormMain* open(const QString& pageCode) {
        page = startOnPage(program, pageCode);
        return page;
    }

    DemoRun run;
    app::ProgramSetup program{kEdition, run.programFolder(), [] {}};
    BoxAnswers boxes{program};
    player::FormMain* page = nullptr;
};

// The names of both speakers and the other speaker's line, in both layouts: the learner's
// turn first (the teacher's part) and the other's first (Sara's).
TEST_F(DemoContrast, TheRolePlayTestsNamesAndLinesRead) {
    ASSERT_NE(open(QStringLiteral("D0U01L02")), nullptr);
    const PageObject* rolePlay = firstOfType(page->context().document.objects(), PageObjectType::RolePlay);
    ASSERT_NE(rolePlay, nullptr);
    std::vector<Reading> readings;
    for (const int role : {0, 1}) {
        program.rolePlayWindows().setShownHook([&](QWidget& shown) {
            if (auto* start = qobject_cast<movies::FormRolePlayStart*>(&shown)) {
                start->listChars->setCurrentRow(role);
                start->myButtonsClick(movies::FormRolePlayStart::Start);
                return;
            }
            if (auto* test = qobject_cast<movies::RolePlayTestWindow*>(&shown)) {
                const std::string layout = role == 0 ? "learner first: " : "other first: ";
                for (QLabel* label : {test->labelConstant, test->labelConstant2, test->labelAnswer})
                    readings.push_back(
                        readingOf(layout + label->objectName().toStdString(), test->picture(), *label));
            }
            shown.close();
        });
        clickObject(*page, *rolePlay);
    }
    EXPECT_EQ(readings.size(), 6u);
    expectReadable(readings);
}

// The four answers and the film's title.
TEST_F(DemoContrast, TheMovieGamesAnswersAndTitleRead) {
    ASSERT_NE(open(QStringLiteral("D0U01L01")), nullptr);
    std::vector<Reading> readings;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* game = qobject_cast<movies::FormMovieGame*>(&shown);
        if (game == nullptr)
            return;
        // The first turn's answers come once the film is open.
        EXPECT_TRUE(testsupport::waitFor([&] { return game->turnsPlayed() == 1 || game->isUnloaded(); }));
        for (int i = 0; i < 4; ++i)
            readings.push_back(readingOf("answer " + std::to_string(i), game->picture(), game->labelSubtitle(i)));
        if (auto* title = game->findChild<QLabel*>(QStringLiteral("LabeMovieTitle")))
            readings.push_back(readingOf("title", game->picture(), *title));
        emit game->buttonExit().click();
    });
    QTest::mouseClick(page->controls().cmdMovieGame, Qt::LeftButton);
    EXPECT_EQ(readings.size(), 5u);
    expectReadable(readings);
}

// The product-line player's film title and the caption in its panel.
TEST_F(DemoContrast, TheFilmsTitleAndCaptionRead) {
    ASSERT_NE(open(QStringLiteral("D0U01L01")), nullptr);
    const PageObject* film = firstOfType(page->context().document.objects(), PageObjectType::Movie);
    ASSERT_NE(film, nullptr);
    std::vector<Reading> readings;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr)
            return;
        window->cmdHideClick();  // the caption panel shown
        const movies::MoviePlayerControls& c = window->controls();
        readings.push_back(readingOf("title", window->picture(), *c.labeMovieTitle));
        readings.push_back(readingOf("caption", c.pictureSubTitle->picture(), *c.textBoxTranslateRelvano));
        window->myButtonsClick(3);  // close
    });
    clickObject(*page, *film);
    EXPECT_EQ(readings.size(), 2u);
    expectReadable(readings);
}

}  // namespace
