// Role play on the demo course in the real program: a click on the first lesson's role-play
// object opens the role-play start window with the dialogue's speakers, and Play walks the
// dialogue with the learner's recording in the chosen speaker's place; the role-play test
// object goes on from its start window to the test window; the newer movie player's "Start
// Role Play" asks the same start window for the film's speakers and takes the part chosen.
#include <gtest/gtest.h>

#include <QListWidget>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/progress/rolelinerecording.h"
#include "demorun.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/roleplay/formroleplaystart.h"
#include "movies/roleplay/movieroleplay.h"
#include "platform/files/winpath.h"
#include "player/audio/pageaudio.h"
#include "player/audio/pageroleplay.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;
using movies::FormRolePlayStart;

QStringList listed(const FormRolePlayStart& window) {
    QStringList entries;
    for (int row = 0; row < window.listChars->count(); ++row)
        entries << window.listChars->item(row)->text();
    return entries;
}

// The program started, the page window open on the demo's first unit.
class DemoRolePlay : public ::testing::Test {
protected:
    // The page `pageCode` and its role-play object.
    const PageObject* openLesson(const QString& pageCode) {
        page = startOnPage(program, pageCode);
        if (page == nullptr)
            return nullptr;
        boxes.shown.clear();  // what the start-up asked
        return firstOfType(page->context().document.objects(), PageObjectType::RolePlay);
    }

    DemoRun run;
    bool ended = false;
    app::ProgramSetup program{kEdition, run.programFolder(), [this] { ended = true; }};
    BoxAnswers boxes{program};
    player::FormMain* page = nullptr;
};

// Play for "Sara", whose one line the learner recorded: the walk hears Anna's and Ben's lines
// from the course's sound and Sara's from the recording, then shows the start window again,
// now with Play pressed.
TEST_F(DemoRolePlay, TheObjectOpensTheStartWindowAndPlayWalksTheDialogue) {
    const PageObject* rolePlay = openLesson(QStringLiteral("D0U01L01"));
    ASSERT_NE(rolePlay, nullptr);
    const PageObject* saraLine = nullptr;
    for (const PageObject& o : page->context().document.objects())
        if (o.isType(PageObjectType::SoundHL) && o.associate == 14 && o.color == 3)
            saraLine = &o;
    ASSERT_NE(saraLine, nullptr);
    const QString recording = platform::resolvePath(coursedata::roleLineRecordingPath(
        page->services().paths, QStringLiteral("U01hello.wav"), coursedata::scriptLineStartMs(*saraLine)));
    ASSERT_FALSE(recording.isEmpty());
    run.workspace.writeFile(QDir(run.workspace.path()).relativeFilePath(recording),
                            testsupport::pcm16Wav(QList<qint16>(4410, 800)));
    ASSERT_TRUE(QFile::exists(recording));

    player::PageRolePlay* walk = page->audio().pageRolePlay();
    ASSERT_NE(walk, nullptr);
    std::vector<std::pair<int, qint32>> linesStarted;
    QObject::connect(walk, &player::PageRolePlay::lineStarted,
                     [&](int line, qint32 colour) { linesStarted.emplace_back(line, colour); });
    std::vector<QStringList> entriesShown;
    std::vector<int> modesShown;
    program.rolePlayWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<FormRolePlayStart*>(&shown);
        ASSERT_NE(window, nullptr);
        entriesShown.push_back(listed(*window));
        modesShown.push_back(window->pressedMode());
        if (entriesShown.size() > 1) {
            window->myButtonsClick(FormRolePlayStart::Exit);
            return;
        }
        window->listChars->setCurrentRow(2);  // Sara
        window->myButtonMediaClick(FormRolePlayStart::Play);
        window->myButtonsClick(FormRolePlayStart::Start);
    });
    clickObject(*page, *rolePlay);

    const QStringList speakers{"Anna", "Ben", "Sara", "All"};
    ASSERT_EQ(entriesShown.size(), 2u);
    EXPECT_EQ(entriesShown[0], speakers);
    EXPECT_EQ(entriesShown[1], speakers);
    // A role play with the learner's recordings opens in Play.
    EXPECT_EQ(modesShown, (std::vector<int>{FormRolePlayStart::Play, FormRolePlayStart::Play}));
    constexpr qint32 green = 65280;  // another speaker's line
    constexpr qint32 red = 255;      // the learner's
    EXPECT_EQ(linesStarted, (std::vector<std::pair<int, qint32>>{
                                {1, green}, {2, green}, {3, green}, {4, green}, {5, red}}));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
    EXPECT_FALSE(ended);
}

// The role-play test object's start window lists the speakers without "All" and ends in its
// background's lower edge (the test layout draws that edge up to the window's bottom); Start
// opens the test window on the dialogue.
TEST_F(DemoRolePlay, TheTestObjectGoesOnToTheTestWindow) {
    const PageObject* rolePlay = openLesson(QStringLiteral("D0U01L02"));
    ASSERT_NE(rolePlay, nullptr);
    QStringList windows;
    QStringList entries;
    QList<QRgb> bottomRow;
    QList<QRgb> backgroundBottomRow;
    program.rolePlayWindows().setShownHook([&](QWidget& shown) {
        windows << shown.objectName();
        if (auto* start = qobject_cast<FormRolePlayStart*>(&shown)) {
            entries = listed(*start);
            const QImage drawn = start->grab().toImage();
            const QImage& background = start->picture();
            for (int x = 0; x < drawn.width() && x < background.width(); x += 10) {
                bottomRow << drawn.pixel(x, drawn.height() - 1);
                backgroundBottomRow << background.pixel(x, background.height() - 1);
            }
            start->listChars->setCurrentRow(1);  // Sara answers the teacher
            start->myButtonsClick(FormRolePlayStart::Start);
        } else {
            shown.close();
        }
    });
    clickObject(*page, *rolePlay);

    EXPECT_EQ(windows, (QStringList{"FormRolePlayStart", "FormRolePlayTest1"}));
    EXPECT_EQ(entries, (QStringList{"Teacher", "Sara"}));
    EXPECT_FALSE(bottomRow.isEmpty());
    EXPECT_EQ(bottomRow, backgroundBottomRow);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
}

// "Start Role Play" of the newer player on the demo film: the start window lists the film's
// speakers and "All"; Play for "Ben" turns the role play on with a tag per line of Ben's.
TEST_F(DemoRolePlay, TheNewerPlayersStartRolePlayShowsTheStartWindow) {
    ASSERT_NE(openLesson(QStringLiteral("D0U01L01")), nullptr);
    const PageObject* film = firstOfType(page->context().document.objects(), PageObjectType::Movie);
    ASSERT_NE(film, nullptr);
    QStringList entries;
    program.rolePlayWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<FormRolePlayStart*>(&shown);
        ASSERT_NE(window, nullptr);
        entries = listed(*window);
        window->listChars->setCurrentRow(1);  // Ben
        window->myButtonMediaClick(FormRolePlayStart::Play);
        window->myButtonsClick(FormRolePlayStart::Start);
    });
    bool on = false;
    QString role;
    int mode = 0;
    std::size_t tags = 0;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr || window->rolePlay() == nullptr)
            return;
        // The tags are laid along the film's length: the learner starts once the film is open.
        EXPECT_TRUE(testsupport::waitFor([&] { return !window->filmOpening() || window->isUnloaded(); }));
        movies::MovieRolePlay& rolePlay = *window->rolePlay();
        rolePlay.buttonRolePlayClick();
        on = rolePlay.rolePlayOn();
        role = rolePlay.role();
        mode = rolePlay.mode();
        for (const movies::LineTag* tag : rolePlay.tags())
            tags += tag->isVisible() ? 1 : 0;
        window->myButtonsClick(3);  // close
    });
    clickObject(*page, *film, Qt::ShiftModifier);

    EXPECT_EQ(entries, (QStringList{"Anna", "Ben", "All"}));
    EXPECT_TRUE(on);
    EXPECT_EQ(role, QStringLiteral("Ben"));
    EXPECT_EQ(mode, movies::MovieRolePlay::PlayBack);
    EXPECT_EQ(tags, 1u);  // Ben has one line in the film
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
}

}  // namespace
