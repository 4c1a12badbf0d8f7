/*
 * Drives the film window on a fake player and checks its buttons, captions, skins, zoom, keys,
 * author tools and error boxes. The fixture's factory copies the picture size and the refusal
 * settings into each new player, so a test has to set them, like the program's modes and skin,
 * before it opens the window. After that the tests set the fake's position and call the window's
 * handlers or its timer tick directly. Messages and calls to neighbouring windows are collected in
 * lists and compared.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "movies/moviewindows.h"
#include "movies/player/movieauthortools.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/player/videoview.h"
#include "moviewindowfixture.h"
#include "platform/flash/flashfilmsite.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "support/fakemediaplayer.h"
#include "support/modulefolder.h"
#include "support/shownnames.h"

namespace wmp = platform::wmp;

namespace {

// The two texts differ in one letter: the file has the Persian kaf U+06A9 and the caption is
// expected with the Arabic kaf U+0643 in its place.
const QString kFarsi = QString::fromUtf16(u"\u0633\u0644\u0627\u0645 \u06A9\u062A\u0627\u0628");
const QString kFarsiShown = QString::fromUtf16(u"\u0633\u0644\u0627\u0645 \u0643\u062A\u0627\u0628");

// The settings below are read when the factory runs, so changing them has no effect on a player
// that already exists.
class MoviePlayerWindowTest : public MovieWindowFixture {
protected:
    void SetUp() override {
        MovieWindowFixture::SetUp();
        makePlayer = [this] {
            auto player = std::make_unique<testsupport::FakeMediaPlayer>();
            player->picture = picture;
            player->refused = refused;
            player->refusal = refusal;
            fake = player.get();
            return player;
        };
    }
    // A title and two captions, at 1 to 2 and 3 to 4 seconds. The gap between them lets a test
    // check that the caption goes empty. The bytes are in code page 1256, the encoding the tests
    // also compare saved files in.
    QByteArray subtitleFile() const {
        return cp1256(QStringLiteral("MovieTitle:The Film/\r\n"
                                     "1000/2000/Anna: Hi./") +
                      kFarsi + QStringLiteral("\r\n3000/4000/Bob: Bye./fa2\r\n"));
    }
    // Gives the index of the first button that is down (0 play, 1 pause, 2 stop) or -1 when none
    // is. With two down it would name only the lower one.
    int pressedAudioButton() {
        for (int i = 0; i < 3; ++i) {
            if (c().myAudioButtons[static_cast<std::size_t>(i)]->value() != 0)
                return i;
        }
        return -1;
    }

    // Borrowed from the window's player; it changes with each window opened and must not be used
    // after that player is gone.
    testsupport::FakeMediaPlayer* fake = nullptr;
    QSize picture{320, 240};
    QStringList refused;
    QString refusal;
};

// The rows form one sequence on one window: each starts in the state the row before it left, so
// their order matters. Pressing pause twice returns to play, and pause on a stopped film leaves
// both the player and the stop button as they are.
TEST_F(MoviePlayerWindowTest, AudioButtonsActOnlyAfterALeftPress) {
    packLearnerFile(subtitleFile());
    ASSERT_TRUE(open());
    window->activate();
    ASSERT_EQ(fake->playState(), wmp::PlayStatePlaying);
    const struct {
        int button;
        Qt::MouseButton mouse;
        int stateBefore;
        int stateAfter;
        int pressed;
    } cases[] = {
        {1, Qt::LeftButton, wmp::PlayStatePlaying, wmp::PlayStatePaused, 1},
        {1, Qt::LeftButton, wmp::PlayStatePaused, wmp::PlayStatePlaying, 0},    // pause again plays
        {1, Qt::RightButton, wmp::PlayStatePlaying, wmp::PlayStatePlaying, 0},  // a right click: nothing
        {2, Qt::LeftButton, wmp::PlayStatePlaying, wmp::PlayStateStopped, 2},
        {1, Qt::LeftButton, wmp::PlayStateStopped, wmp::PlayStateStopped,
         2},  // pause on a stop: the picture only
        {0, Qt::LeftButton, wmp::PlayStateStopped, wmp::PlayStatePlaying, 0},
    };
    for (const auto& t : cases) {
        // Stops the test at the first broken link, since the later rows would start from the wrong
        // state.
        ASSERT_EQ(fake->playState(), t.stateBefore) << t.button;
        click(c().myAudioButtons[static_cast<std::size_t>(t.button)], t.mouse);
        EXPECT_EQ(fake->playState(), t.stateAfter) << t.button << " " << t.mouse;
        EXPECT_EQ(pressedAudioButton(), t.pressed) << t.button << " " << t.mouse;
        // The timer that moves the caption and slider has to run exactly while the film plays.
        EXPECT_EQ(c().timerMovie->isActive(), t.stateAfter == wmp::PlayStatePlaying) << t.button;
        // The stop rewinds to the start, where the next play starts: the slider it sets to its
        // minimum (1 s) shows the place, and its change seeks nowhere.
        if (t.stateAfter == wmp::PlayStateStopped) {
            EXPECT_EQ(fake->currentPosition(), 0.0) << t.button;
        }
    }
    // The film's end shows the stop state and rewinds.
    fake->reachEnd();
    // The last row left the film playing, so the stop seen here comes from the film's end and not
    // from a button.
    EXPECT_EQ(fake->playState(), wmp::PlayStateStopped);
    EXPECT_EQ(pressedAudioButton(), 2);
    EXPECT_FALSE(c().timerMovie->isActive());
    EXPECT_EQ(fake->currentPosition(), 0.0);
}

TEST_F(MoviePlayerWindowTest, TheCaptionFollowsThePositionInEnglishAndPersian) {
    packLearnerFile(subtitleFile());
    ASSERT_TRUE(open());
    EXPECT_EQ(window->skinKind(), movies::MovieSkinKind::ProductLine);
    // Opened from no window: in the middle of the screen, where the page window stands.
    const QRect screen = window->screen()->geometry();
    // On a screen of 1920 by 1080 the window's corner lies at (1920 - 1024) / 2 = 448 and (1080 -
    // 768) / 2 = 156 from the screen's own corner.
    EXPECT_EQ(window->geometry(), QRect(screen.x() + (screen.width() - 1024) / 2,
                                        screen.y() + (screen.height() - 768) / 2, 1024, 768));
    EXPECT_EQ(c().labeMovieTitle->text(), QStringLiteral("The Film"));
    // Learners start with the caption panel hidden and the button to show it.
    EXPECT_FALSE(c().pictureSubTitle->isVisibleTo(window.get()));
    EXPECT_TRUE(c().cmdHide->isVisibleTo(window.get()));
    window->cmdHideClick();
    EXPECT_TRUE(c().pictureSubTitle->isVisibleTo(window.get()));
    EXPECT_FALSE(c().cmdHide->isVisibleTo(window.get()));

    window->activate();
    const struct {
        double seconds;
        bool persian;
        QString caption;
    } positions[] = {
        {0.5, false, ""},          {1.5, false, "Anna: Hi."}, {2.5, false, ""},
        {3.5, false, "Bob: Bye."}, {1.5, true, kFarsiShown},  {3.0, true, ""},
    };
    for (const auto& p : positions) {
        // The switch is pressed only while English is still on, so the second Persian row does not
        // turn it back.
        if (p.persian && window->checkEnglish() == 0) {
            // The handler is called without a mouse press, so the test puts the button down itself
            // first.
            c().cmdEnglishRelvano->setIsButtonDown(true);
            window->cmdEnglishRelvanoClick();
            EXPECT_EQ(window->conversionFont(), QStringLiteral("flash"));
        }
        fake->position = p.seconds;
        // Setting the fake's position changes nothing on the window; the tick reads it and updates
        // the caption, slider and timer label.
        window->timerMovieTick();
        EXPECT_EQ(c().textBoxTranslateRelvano->text(), p.caption) << p.seconds;
    }
    // Both values come from the last position in the table, 3.0 seconds.
    EXPECT_EQ(c().hScrollMovie->value(), 3);
    EXPECT_EQ(c().labelTimer->text(), QStringLiteral("00:00:03:00"));
}

// The product line's window covers the page window it is opened from, wherever that stands.
TEST_F(MoviePlayerWindowTest, TheProductLinesWindowLiesOverThePageWindow) {
    QWidget page;
    page.setGeometry(300, 200, 1024, 768);
    page.show();
    ASSERT_TRUE(open(kMovie, QString(), &page));
    ASSERT_EQ(window->skinKind(), movies::MovieSkinKind::ProductLine);
    EXPECT_EQ(window->geometry(), page.geometry());

    // A page window that fills a larger screen has the film in its middle.
    window.reset();
    // The window keeps its size of 1024 by 768 inside the larger page, which leaves 128 pixels on
    // each side, so the centres are compared instead of the whole rectangles.
    page.setGeometry(0, 0, 1280, 1024);
    ASSERT_TRUE(open(kMovie, QString(), &page));
    EXPECT_EQ(window->frameGeometry().center(), page.frameGeometry().center());
    EXPECT_EQ(window->size(), QSize(1024, 768));
    window.reset();  // before the page window that holds it as a child goes
}

TEST_F(MoviePlayerWindowTest, WithoutASubtitleFileButtonsHideAndStepsJumpFiveSeconds) {
    // The skin is chosen when the window opens, so the style has to be set before that.
    core::appState().edition.skinStyle = 0;  // the default skin
    ASSERT_TRUE(open());
    EXPECT_TRUE(window->noSubtitleFile());
    EXPECT_FALSE(c().cmdHide->isVisibleTo(window.get()));
    EXPECT_FALSE(c().cmdEnglish->isVisibleTo(window.get()));
    EXPECT_TRUE(messages.shown.empty());  // a learner hears nothing of a missing file
    EXPECT_EQ(window->height(), 448);     // one button row shorter: the background alone
    fake->position = 6.0;
    window->myButtonsClick(2);
    // A step past the end is held at the film's length.
    EXPECT_DOUBLE_EQ(fake->position, 11.0 > fake->length ? fake->length : 11.0);
    window->myButtonsClick(0);
    // The expected 5.0 fits a forward step held at 10 seconds: 10 - 5 = 5, while 11 would have led
    // to 6.
    EXPECT_DOUBLE_EQ(fake->position, 5.0);
}

TEST_F(MoviePlayerWindowTest, TheDefaultSkinsLearnerStartsWithTheCaptionHidden) {
    core::appState().edition.skinStyle = 0;
    packLearnerFile(subtitleFile());
    ASSERT_TRUE(open());
    EXPECT_FALSE(c().textBoxTranslate->isVisibleTo(window.get()));
    EXPECT_EQ(c().cmdHide->caption(), QStringLiteral("Show Subtitle"));
    // With the caption hidden the window is the 448 pixels of background plus one button row;
    // showing it adds kCaptionHeight between them.
    EXPECT_EQ(window->height(), 448 + c().cmdHide->height());
    window->cmdHideClick();
    EXPECT_TRUE(c().textBoxTranslate->isVisibleTo(window.get()));
    EXPECT_EQ(c().cmdHide->caption(), QStringLiteral("Hide Subtitle"));
    EXPECT_EQ(window->height(), 448 + movies::kCaptionHeight + c().cmdHide->height());
    EXPECT_EQ(c().textBoxTranslate->text(), QStringLiteral("Anna: Hi."));  // line 1 at load
    // The next-line button steps to the next line and seeks the film there.
    window->myButtonsClick(2);
    EXPECT_EQ(window->currentLine(), 2);
    EXPECT_EQ(c().textBoxTranslate->text(), QStringLiteral("Bob: Bye."));
    // The line's start of 3000 ms becomes 3.0 seconds on the player.
    EXPECT_DOUBLE_EQ(fake->position, 3.0);
}

// Only the exact size 720 by 576 opens zoomed. The 720 by 480 film shows that the width alone does
// not decide it.
TEST_F(MoviePlayerWindowTest, AFilmOfSevenHundredTwentyBy576OpensZoomed) {
    core::appState().edition.skinStyle = 0;
    packLearnerFile(subtitleFile());
    const struct {
        QSize picture;
        bool zoomed;
    } films[] = {{{720, 576}, true}, {{320, 240}, false}, {{720, 480}, false}};
    for (const auto& f : films) {
        // Set before open(), because the new player takes its picture size from here.
        picture = f.picture;
        ASSERT_TRUE(open());
        EXPECT_EQ(window->zoomed(), f.zoomed) << f.picture.width() << "x" << f.picture.height();
        if (f.zoomed) {
            EXPECT_EQ(window->width(), 689);
            // The zoomed picture is close to 4 to 3, while 720 by 576 is 5 to 4, so the area does
            // not keep the proportions of the film's pixels.
            EXPECT_EQ(c().mediaPlayer1->geometry(), QRect(0, 0, 689, 517));
            EXPECT_TRUE(window->bandPaintingOff());
            EXPECT_TRUE(c().cmdMin->isVisibleTo(window.get()));
            // Leaving the zoom also takes away the button that is shown only with it.
            window->command1Click();
            EXPECT_FALSE(window->zoomed());
            EXPECT_FALSE(c().cmdMin->isVisibleTo(window.get()));
        }
    }
}

// The box names the film and why the control could not open it (here, as without the media
// module).
TEST_F(MoviePlayerWindowTest, AFilmThatCannotOpenIsReportedAndTheWindowCloses) {
    refused = QStringList{kMovie};
    refusal = QStringLiteral(
        "The media module is not available: sounds cannot be played (the module cp_media is "
        "in none of the folders /nowhere)");
    EXPECT_FALSE(open());
    EXPECT_TRUE(window->isUnloaded());
    ASSERT_EQ(messages.shown.size(), 1u);
    // The text has three parts on lines of their own: the headline, the film's path as it was
    // passed in, and the reason the player gave.
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("The movie cannot be played:\r\n") + kMovie + QStringLiteral("\r\n") + refusal);
}

// The child side of the test below: a Flash film asked for where the browser engine's module is
// missing (the Flash player is there). Skipped when the program runs on its own.
TEST_F(MoviePlayerWindowTest, ModuleFolderChildOpensAFlashFilmWithoutTheEngine) {
    // Outside the prepared folder the modules may be present and the expected box would not come,
    // so the test skips itself.
    if (!testsupport::enterModuleFolder())
        GTEST_SKIP() << "runs only as the child of another test";
    // With the Flash player found, the missing engine is the only reason left for the refusal.
    ASSERT_FALSE(platform::flashPlayerFolder().isEmpty());
    // "FWS" is the signature of an uncompressed Flash film. No more content is needed, as no
    // window is expected to play it.
    const QString film = workspace.writeFile(QStringLiteral("123.tzh/Swf/Intro.swf"), "FWS");
    movies::MovieWindows windows(*services);
    int windowsShown = 0;
    // Counts each window shown and closes it at once, so one that appears by mistake fails the
    // count below instead of staying open.
    windows.setShownHook([&](QWidget& shown) {
        ++windowsShown;
        shown.close();
    });
    windows.showFlashPlayer(film);
    EXPECT_EQ(windowsShown, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    const QString& text = messages.shown[0].text;
    // The start of the text is compared up to the folder name and its end separately, which leaves
    // whatever stands between them open.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Flash films cannot be played on this system:\nthe browser engine "
                                       "that runs the Flash player cannot run here: the module "
                                       "cp_webengine is in none of the folders ") +
                        testsupport::childModuleFolder()))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nIntro.swf"))) << text.toStdString();
}

TEST_F(MoviePlayerWindowTest, AFlashFilmWithoutTheEngineIsSaidInTheProgramsBox) {
    testsupport::ModuleFolder folder;
    // Only the Flash player is linked into the folder, so the child finds that and no browser
    // engine.
    ASSERT_TRUE(folder.linkFromProgramFolder(QStringLiteral("ruffle")));
    // The child is picked by its full test name. Renaming the suite or that test means changing
    // this text too.
    EXPECT_TRUE(folder.runChild("MoviePlayerWindowTest.ModuleFolderChildOpensAFlashFilmWithoutTheEngine"));
}

// The keys run in order from 4.0 seconds: 9, 4, 9, 4. The letters U+0645 and U+0630 act as "n" and
// "b" do, so the same steps can be typed in Arabic script.
TEST_F(MoviePlayerWindowTest, KeysSeekAndF4ClosesOnlyWhenNoSaveRuns) {
    packLearnerFile(subtitleFile());
    ASSERT_TRUE(open());
    fake->position = 4.0;
    const struct {
        QString text;
        double position;
    } keys[] = {{"n", 9.0}, {"b", 4.0}, {QString(QChar(0x0645)), 9.0}, {QString(QChar(0x0630)), 4.0}};
    for (const auto& k : keys) {
        // The event carries key code 0 and only a text, so the window has to recognise these keys
        // by the character typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, k.text);
        QCoreApplication::sendEvent(window.get(), &press);
        EXPECT_DOUBLE_EQ(fake->position, k.position) << k.text.toStdString();
    }
    // The flag is worded the other way round: false means that a save is running, and F4 must then
    // leave the window open.
    window->setNotSaving(false);
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_FALSE(window->isUnloaded());
    window->setNotSaving(true);
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_TRUE(window->isUnloaded());
}

// Follows one file through opening, editing, a refused edit, reading back and a write-protected
// save. The steps build on each other, so their order matters. Moving to another line is what
// stores the boxes and writes the file.
TEST_F(MoviePlayerWindowTest, TheAuthorStepsEditsAndSavesTheLines) {
    core::appState().modes.designMode = true;
    writeAuthorFile(subtitleFile());
    ASSERT_TRUE(open());
    movies::MovieAuthorTools* author = window->authorTools();
    // Asserted, since the rest of the test works through this pointer.
    ASSERT_NE(author, nullptr);
    EXPECT_EQ(authorFile(), subtitleFile());  // opening writes nothing
    // The author keeps the title line: it is line 1, and the boxes show it.
    EXPECT_EQ(author->textEnglish->toPlainText(), QStringLiteral("MovieTitle:The Film"));
    EXPECT_EQ(author->textStart->text(), QStringLiteral("0"));
    author->step(1, false);
    EXPECT_EQ(author->textEnglish->toPlainText(), QStringLiteral("Anna: Hi."));
    EXPECT_EQ(window->currentLine(), 2);
    author->textEnglish->setPlainText(QStringLiteral("Anna: Hello."));
    author->textPos->setText(QStringLiteral("1100"));
    // Takes the position box as the new start of the current line, so 1000 becomes 1100 in the
    // saved file.
    author->startClick();
    author->step(1, false);
    const QByteArray saved = authorFile();
    // The whole file is written anew, not just the edited line. Each number gets a space in front,
    // and the title, which had no times, is saved with " 0/ 0/".
    EXPECT_EQ(saved, cp1256(QStringLiteral(" 0/ 0/MovieTitle:The Film/\r\n 1100/ 2000/Anna: Hello./") +
                            kFarsi + QStringLiteral("\r\n 3000/ 4000/Bob: Bye./fa2\r\n")));

    // A "/" is refused with a message naming the line; nothing is stored or written.
    author->textFarsi->setPlainText(QStringLiteral("a/b"));
    author->step(-1, false);
    EXPECT_EQ(window->currentLine(), 3);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("Line 3")));
    EXPECT_EQ(authorFile(), saved);

    // The file reads back as it was saved.
    const core::AppState& state = core::appState();
    const coursedata::SubtitleRequest request{coursedata::SubtitleFlavour::OlderPlayer,
                                              true,
                                              core::currentEditionBehaviour(),
                                              kMovie,
                                              QString(),
                                              state.edition.bookCode,
                                              state.paths.tempFolder,
                                              state.edition.invertedArchive};
    // Comparing with the window's own lines also shows that the refused text did not stay in
    // memory.
    EXPECT_EQ(coursedata::readSubtitleFile(*paths, request).content.lines, window->subtitles());

    // A read-only file is never written; the red label says so.
    QFile::setPermissions(workspace.filePath(QStringLiteral("program/Res/UNI/D0U01Mv.tit")),
                          QFile::ReadOwner);
    // Replaces the refused "a/b" first; otherwise the step would stop at the slash and never reach
    // the read-only check.
    author->textFarsi->setPlainText(QStringLiteral("fa3"));
    author->step(-1, false);
    EXPECT_TRUE(author->label2->isVisibleTo(window.get()));
    EXPECT_EQ(authorFile(), saved);
}

TEST_F(MoviePlayerWindowTest, TheRolePlayButtonHandsTheSpeakersToTheStartWindow) {
    core::appState().modes.designMode = true;
    // "Ann" and "ann " differ in case and in a trailing space but count as one speaker, listed
    // once in the spelling that came first.
    writeAuthorFile(cp1256(QStringLiteral("1/2/Ann: a/f\r\n3/4/ann : b/f\r\n5/6/Bob: c/f\r\n")));
    ASSERT_TRUE(open());
    window->authorTools()->rolePlayClick();
    // The list checks the order too: the start window is closed before the role play is started in
    // it.
    EXPECT_EQ(neighbours.calls, (QStringList{"closeStartWindow", "startRolePlay 0 :Ann,Bob,"}));
}

// The same missing file that a learner's window passes over in silence brings up a box in design
// mode.
TEST_F(MoviePlayerWindowTest, AnAuthorsMissingFileIsSaid) {
    core::appState().modes.designMode = true;
    ASSERT_TRUE(open());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    // Compared letter for letter, with the leading space.
    EXPECT_EQ(messages.shown[0].text, QStringLiteral(" Tilte text not Found"));
}

// The second switch stays on in both rounds, so the first one alone makes the difference between
// no call and one.
TEST_F(MoviePlayerWindowTest, VoiceWordsOnlyWhenBothSwitchesAreOn) {
    packLearnerFile(subtitleFile());
    for (bool on : {false, true}) {
        core::appState().modes.voiceCommandAvailable = on;
        core::appState().modes.voiceCommandOn = true;
        // The list is shared by both windows, so calls from the first round would be counted in
        // the second.
        neighbours.calls.clear();
        ASSERT_TRUE(open());
        window->activate();
        EXPECT_EQ(neighbours.calls.size(), on ? 1 : 0);
        if (on) {
            EXPECT_TRUE(neighbours.calls[0].endsWith(QStringLiteral("Close Page/ 21 1")));
        }
    }
}

// A film titled with markup by its subtitle file shows the title as it is written.
TEST_F(MoviePlayerWindowTest, ATitleWithMarkupShowsAsItIsWritten) {
    packLearnerFile(cp1256(QStringLiteral("MovieTitle:") + testsupport::MarkupName +
                           QStringLiteral("/\r\n1000/2000/Anna: Hi./fa1\r\n")));
    ASSERT_TRUE(open());
    // The expected list has one entry, so a second label showing the name would fail the test as
    // much as none.
    EXPECT_EQ(testsupport::labelsShowing(*window, testsupport::MarkupName), QStringList{testsupport::MarkupName});
}

}  // namespace
