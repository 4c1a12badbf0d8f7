// The demo course's first film as a learner meets it: the program under a window manager, the
// film object of Lesson 1 clicked with the X server's pointer, every core of the machine busy.
// A recording of the sound server's output (its null sink's monitor) holds the film's sound
// whole, from its first word to its last, at every play, and nothing before it.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPointer>
#include <memory>

#include "demorun.h"
#include "movies/moviewindows.h"
#include "movies/player/movieplayerwindow.h"
#include "platform/media/mediaplayercontrol.h"
#include "support/busycores.h"
#include "support/heardsound.h"
#include "support/windowmanager.h"
#include "windowmanagerrun.h"

namespace {

using namespace demotest;

constexpr int RecordingRate = 44100;

TEST(FilmSoundUnderAWindowManager, EveryPlayOfTheFilmIsHeardWholeFromItsFirstWord) {
    ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
    DemoRun run;
    const QString film = QStringLiteral(DEMO_COURSE_ROOT "123.tzh/MPG/D0/D0U01Mv1.wmv");
    const QString filmSound = run.workspace.filePath(QStringLiteral("film.wav"));
    ASSERT_TRUE(testsupport::decodeFilmSound(film, filmSound, RecordingRate));

    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    int plays = 0;
    bool playedToItsEnd = false;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr)
            return;
        ++plays;
        // The film plays once from its start, then stops; the learner closes the window.
        playedToItsEnd = testsupport::waitFor(
            [&] {
                return !window->isUnloaded() &&
                       window->player().playState() == platform::wmp::PlayStateStopped;
            },
            3 * testsupport::PatientWaitMs);
        window->myButtonsClick(3);
    });
    player::FormMain* page = startOnPage(program, QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    const coursedata::PageObject* object =
        firstOfType(page->context().document.objects(), coursedata::PageObjectType::Movie);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return page->isActiveWindow(); }));
    const QPoint onScreen = page->controls().pictureMain->mapToGlobal(
        onSurface(*page, QPoint((object->left + object->right) / 2, (object->top + object->bottom) / 2)));

    testsupport::PrivatePulseServer& server = windowManagerSoundServer();
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play == 1 ? "the first play" : "a play again");
        const QString recording = run.workspace.filePath(QStringLiteral("heard%1.wav").arg(play));
        ASSERT_TRUE(server.startRecording(recording, RecordingRate));
        playedToItsEnd = false;
        {
            testsupport::BusyCores busy;
            testsupport::xinput::clickLater(onScreen);
            EXPECT_TRUE(testsupport::waitFor([&] { return plays == play && playedToItsEnd; },
                                             4 * testsupport::PatientWaitMs));
        }
        // The recording lags the output: it holds the end once it has grown by a good while more.
        const qint64 size = QFileInfo(recording).size();
        EXPECT_TRUE(testsupport::waitFor([&] { return QFileInfo(recording).size() > size + RecordingRate; }));
        ASSERT_TRUE(server.stopRecording());

        const testsupport::SoundHeard heard = testsupport::soundHeardIn(filmSound, recording);
        EXPECT_GT(heard.matchAtStart, 0.8) << "the film's first word was not heard as it is";
        EXPECT_NEAR(heard.heardMs, heard.soundMs, 40) << "the film lasts " << heard.soundMs << " ms";
        EXPECT_LE(heard.piecesOff, 0.03)
            << "heard " << heard.heardMs << " ms of the film's " << heard.soundMs;
        // The film opens quietly: nothing is heard before it, neither a click nor a piece of it.
        EXPECT_LT(heard.heardBefore, 1.0 / 64)
            << "heard " << heard.heardBefore << " of the film's peak before the film starts";
    }
}

}  // namespace
