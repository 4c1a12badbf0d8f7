// The demo course's first film as a learner meets it: the program under a window manager, the
// film object of Lesson 1 clicked with the X server's pointer, every core of the machine busy.
// A recording of the sound server's output (its null sink's monitor) holds the film's sound
// whole, from its first word to its last, and nothing before it, at every play: the first one,
// each play with the window's play button after the film has ended, and the first one of a
// window opened again.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "demorun.h"
#include "movies/game/formmoviegame.h"
#include "movies/moviewindows.h"
#include "movies/player/movieplayerwindow.h"
#include "platform/media/mediaplayercontrol.h"
#include "support/busycores.h"
#include "support/heardsound.h"
#include "support/logcapture.h"
#include "support/shownslowloadprompt.h"
#include "support/windowmanager.h"
#include "windowmanagerrun.h"

namespace {

using namespace demotest;

constexpr int RecordingRate = 44100;
// Plays with the play button after the end, in the first window: a replay that rewound the ended
// backend lost the film's first two thirds of a second at most of them.
constexpr int Replays = 4;

// Recordings of the sound server's output, each from before a play starts to after it ends,
// checked against the film's own sound.
class PlayRecordings {
public:
    PlayRecordings(testsupport::PrivatePulseServer& server, DemoRun& run, QString filmSound)
        : server_(server), run_(run), filmSound_(std::move(filmSound)) {}

    void start() {
        recording_ = run_.workspace.filePath(QStringLiteral("heard%1.wav").arg(++count_));
        ASSERT_TRUE(server_.startRecording(recording_, RecordingRate));
    }
    // Ends the recording once the play has ended; it holds the film whole.
    void expectTheFilmWhole() {
        // The recording lags the output: it holds the end once it has grown by a good while more.
        const qint64 size = QFileInfo(recording_).size();
        EXPECT_TRUE(testsupport::waitFor([&] { return QFileInfo(recording_).size() > size + RecordingRate; }));
        ASSERT_TRUE(server_.stopRecording());

        const testsupport::SoundHeard heard = testsupport::soundHeardIn(filmSound_, recording_);
        EXPECT_GT(heard.matchAtStart, 0.8) << "the film's first word was not heard as it is";
        EXPECT_NEAR(heard.heardMs, heard.soundMs, 40) << "the film lasts " << heard.soundMs << " ms";
        EXPECT_LE(heard.piecesOff, 0.03) << "heard " << heard.heardMs << " ms of the film's " << heard.soundMs;
        // The film opens quietly: nothing is heard before it, neither a click nor a piece of it.
        EXPECT_LT(heard.heardBefore, 1.0 / 64)
            << "heard " << heard.heardBefore << " of the film's peak before the film starts";
    }

private:
    testsupport::PrivatePulseServer& server_;
    DemoRun& run_;
    QString filmSound_;
    QString recording_;
    int count_ = 0;
};

// The film plays on from a press and stops at its end (which shows the stop state).
bool playsToItsEnd(movies::MoviePlayerWindow& window) {
    const auto stopped = [&] {
        return !window.isUnloaded() && window.player().playState() == platform::wmp::PlayStateStopped;
    };
    return testsupport::waitFor([&] { return !stopped(); }, 3 * testsupport::PatientWaitMs) &&
           testsupport::waitFor(stopped, 3 * testsupport::PatientWaitMs);
}

// Where the film object of Lesson 1 is on the screen, its page shown and active; none when the
// page or its film object is not there.
std::optional<QPoint> filmObjectOnScreen(app::ProgramSetup& program) {
    player::FormMain* page = startOnPage(program, QStringLiteral("D0U01L01"));
    if (page == nullptr)
        return std::nullopt;
    const coursedata::PageObject* object =
        firstOfType(page->context().document.objects(), coursedata::PageObjectType::Movie);
    if (object == nullptr || !testsupport::waitFor([&] { return page->isActiveWindow(); }))
        return std::nullopt;
    return page->controls().pictureMain->mapToGlobal(
        onSurface(*page, QPoint((object->left + object->right) / 2, (object->top + object->bottom) / 2)));
}

TEST(FilmSoundUnderAWindowManager, EveryPlayOfTheFilmIsHeardWholeFromItsFirstWord) {
    ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
    DemoRun run;
    const QString film = QStringLiteral(DEMO_COURSE_ROOT "123.tzh/MPG/D0/D0U01Mv1.wmv");
    const QString filmSound = run.workspace.filePath(QStringLiteral("film.wav"));
    ASSERT_TRUE(testsupport::decodeFilmSound(film, filmSound, RecordingRate));
    PlayRecordings recordings(windowManagerSoundServer(), run, filmSound);

    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    int windows = 0;
    bool closed = false;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr)
            return;
        ++windows;
        // The film plays once from its start, then stops.
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return !window->isUnloaded() && window->player().playState() == platform::wmp::PlayStateStopped; },
            3 * testsupport::PatientWaitMs));
        recordings.expectTheFilmWhole();
        // The learner plays it again with the window's play button, a few times.
        QWidget* playButton = window->controls().myAudioButtons[0];
        for (int replay = 1; windows == 1 && replay <= Replays; ++replay) {
            SCOPED_TRACE(QStringLiteral("play again %1 of %2").arg(replay).arg(Replays).toStdString());
            recordings.start();
            testsupport::xinput::clickLater(playButton->mapToGlobal(playButton->rect().center()));
            EXPECT_TRUE(playsToItsEnd(*window));
            recordings.expectTheFilmWhole();
        }
        // The learner closes the window.
        window->myButtonsClick(3);
        closed = true;
    });
    const std::optional<QPoint> onScreen = filmObjectOnScreen(program);
    ASSERT_TRUE(onScreen.has_value());

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening == 1 ? "the first window" : "a window opened again");
        recordings.start();
        closed = false;
        testsupport::BusyCores busy;
        testsupport::xinput::clickLater(*onScreen);
        EXPECT_TRUE(testsupport::waitFor([&] { return windows == opening && closed; },
                                         (opening == 1 ? 4 + 3 * Replays : 4) * testsupport::PatientWaitMs));
    }
}

// The film's window closed, or its film given up in the prompt, while the sound server stands
// still (SIGSTOP) leaves nothing of the film on the server once it answers, and the film opened
// again afterwards is heard whole. (The player let go then kept its stream on the server, muted
// and playing, until the program ended; its sound output's clock failed over and over, and each
// failure reopened every film played after it at its start: from then on they stood at 00:00,
// silent.)
TEST(FilmSoundUnderAWindowManager, AFilmLetGoWhileTheServerStandsLeavesNoStreamAndTheNextIsHeardWhole) {
    ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
    DemoRun run;
    const QString film = QStringLiteral(DEMO_COURSE_ROOT "123.tzh/MPG/D0/D0U01Mv1.wmv");
    const QString filmSound = run.workspace.filePath(QStringLiteral("film.wav"));
    ASSERT_TRUE(testsupport::decodeFilmSound(film, filmSound, RecordingRate));
    testsupport::PrivatePulseServer& server = windowManagerSoundServer();
    PlayRecordings recordings(server, run, filmSound);

    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    std::function<void(movies::MoviePlayerWindow&)> inTheWindow;
    QPointer<movies::MoviePlayerWindow> shownWindow;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        if (auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown)) {
            shownWindow = window;
            inTheWindow(*window);
        }
    });
    const std::optional<QPoint> onScreen = filmObjectOnScreen(program);
    ASSERT_TRUE(onScreen.has_value());
    const auto click = [](QWidget* button) {
        testsupport::xinput::clickLater(button->mapToGlobal(button->rect().center()));
    };
    // Opens the film with a click on its object; `what` is done in its window. True once the
    // window has gone.
    const auto openFilm = [&](std::function<void(movies::MoviePlayerWindow&)> what, int mostMs) {
        shownWindow.clear();
        bool done = false;
        inTheWindow = [&](movies::MoviePlayerWindow& window) {
            what(window);
            done = true;
        };
        testsupport::xinput::clickLater(*onScreen);
        return testsupport::waitFor(
            [&] { return done && (shownWindow.isNull() || shownWindow->isUnloaded()); }, mostMs);
    };
    const auto playingPast = [](movies::MoviePlayerWindow& window, double seconds) {
        return testsupport::waitFor([&] {
            return window.player().playState() == platform::wmp::PlayStatePlaying &&
                   window.player().currentPosition() > seconds;
        });
    };

    constexpr int StalledMs = 5000;
    const struct {
        const char* how;
        bool givenUp;
    } rows[] = {
        {"the window closed with its close button", false},
        {"paused, given up in the prompt, then closed", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        const int streamsBefore = testsupport::PrivatePulseServer::playingStreams();
        ASSERT_GE(streamsBefore, 0) << "pactl cannot list the server's streams";
        const bool gone = openFilm(
            [&](movies::MoviePlayerWindow& window) {
                ASSERT_TRUE(playingPast(window, 1.5));
                server.suspendFor(StalledMs);
                if (!row.givenUp) {
                    click(window.controls().myButtons[3]);
                    return;
                }
                bool escapePressed = false;
                const testsupport::SlowLoadPromptWatch prompts([&](QProgressDialog&) {
                    if (!std::exchange(escapePressed, true))
                        testsupport::xinput::keysLater({QStringLiteral("Escape")});
                });
                click(window.controls().myAudioButtons[1]);
                EXPECT_TRUE(testsupport::waitFor(
                    [&] { return prompts.seen() && testsupport::shownSlowLoadPrompt() == nullptr; },
                    StalledMs));
                EXPECT_TRUE(testsupport::waitFor([&] { return !server.isSuspended(); },
                                                 StalledMs + testsupport::PatientWaitMs));
                click(window.controls().myButtons[3]);
            },
            StalledMs + 3 * testsupport::PatientWaitMs);
        ASSERT_TRUE(gone) << "the film's window did not close";
        ASSERT_TRUE(testsupport::waitFor([&] { return !server.isSuspended(); },
                                         StalledMs + testsupport::PatientWaitMs));
        EXPECT_TRUE(testsupport::waitFor([&] {
            return testsupport::PrivatePulseServer::playingStreams() == streamsBefore;
        })) << testsupport::PrivatePulseServer::playingStreams()
            << " streams on the server, " << streamsBefore << " before the film";

        // The film opened again plays once from its start, whole, and stops.
        recordings.start();
        ASSERT_TRUE(openFilm(
            [&](movies::MoviePlayerWindow& window) {
                EXPECT_TRUE(testsupport::waitFor(
                    [&] {
                        return !window.isUnloaded() &&
                               window.player().playState() == platform::wmp::PlayStateStopped;
                    },
                    3 * testsupport::PatientWaitMs));
                recordings.expectTheFilmWhole();
                click(window.controls().myButtons[3]);
            },
            4 * testsupport::PatientWaitMs));
    }
    boxes.shown.removeAll(kLearnerWindow);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
}

// How far before the place it was asked to be a film may start: the backend starts at the sound
// packet that holds the place.
constexpr double StartLeewaySeconds = 0.3;

// The earliest position the player tells while it plays, until it has moved `onFor` seconds past
// `from` or stops playing; -1 when it did neither.
double earliestWhilePlaying(platform::MediaPlayerControl& player, double from, double onFor) {
    double earliest = player.currentPosition();
    const bool ended = testsupport::waitFor([&] {
        if (player.playState() != platform::wmp::PlayStatePlaying)
            return true;
        earliest = std::min(earliest, player.currentPosition());
        return player.currentPosition() >= from + onFor;
    });
    return ended ? earliest : -1.0;
}

// The learner pauses the film with the window's pause button and plays it on with its play button
// a few seconds later, ten times (the film played again from its start after each end), while
// every core of the machine is busy: it goes on where it stood each time. libpulse may tell the
// sound stream's time wildly wrong as the stream starts again after a pause; the film is then
// opened again where it stood (and started again at 00:00 when that happened: Qt's player dropped
// the place asked as the film was loaded).
TEST(FilmSoundUnderAWindowManager, APausedFilmGoesOnWhereItStoodEveryTime) {
    ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    bool closed = false;
    int reopened = 0;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr)
            return;
        platform::MediaPlayerControl& player = window->player();
        const auto click = [](QWidget* button) {
            testsupport::xinput::clickLater(button->mapToGlobal(button->rect().center()));
        };
        const auto playing = [&] { return player.playState() == platform::wmp::PlayStatePlaying; };
        testsupport::LogCapture log;
        testsupport::BusyCores busy;
        for (const int pauseMs : {4000, 3000, 5000, 6000, 3500, 4500, 3000, 5500, 4000, 6000}) {
            SCOPED_TRACE(testing::Message() << "a pause of " << pauseMs << " ms");
            if (!playing())
                click(window->controls().myAudioButtons[0]);
            ASSERT_TRUE(testsupport::waitFor([&] { return playing() && player.currentPosition() > 2.0; }));
            click(window->controls().myAudioButtons[1]);
            ASSERT_TRUE(testsupport::waitFor([&] { return player.playState() == platform::wmp::PlayStatePaused; }));
            const double stood = player.currentPosition();
            testsupport::runEventsFor(pauseMs);
            click(window->controls().myAudioButtons[0]);
            ASSERT_TRUE(testsupport::waitFor(playing));
            const double earliest = earliestWhilePlaying(player, stood, 1.0);
            EXPECT_GE(earliest, stood - StartLeewaySeconds) << "paused at " << stood << " s";
            // On to the end, which shows the stop state.
            ASSERT_TRUE(testsupport::waitFor([&] { return !playing(); }, 3 * testsupport::PatientWaitMs));
        }
        reopened = static_cast<int>(log.lines().filter(QStringLiteral("it is opened again there")).size());
        window->myButtonsClick(3);
        closed = true;
    });
    const std::optional<QPoint> onScreen = filmObjectOnScreen(program);
    ASSERT_TRUE(onScreen.has_value());
    testsupport::xinput::clickLater(*onScreen);
    EXPECT_TRUE(testsupport::waitFor([&] { return closed; }, 20 * testsupport::PatientWaitMs));
    std::cout << "the film was opened again " << reopened << " times" << std::endl;
}

// The movie game plays each scene from its line, muted, and pauses it at the line's end: the first
// scene of each opening too, which is started as the film opens (Qt's player dropped the place
// asked then, and the scene started at the film's start).
TEST(FilmSoundUnderAWindowManager, EachSceneOfTheMovieGameStartsAtItsLine) {
    ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    constexpr int Scenes = 3;
    int openings = 0;
    bool closed = false;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* game = qobject_cast<movies::FormMovieGame*>(&shown);
        if (game == nullptr)
            return;
        ++openings;
        for (int scene = 1; scene <= Scenes; ++scene) {
            SCOPED_TRACE(testing::Message() << "opening " << openings << ", scene " << scene);
            ASSERT_TRUE(testsupport::waitFor([&] { return game->turnsPlayed() == scene || game->isUnloaded(); }));
            ASSERT_FALSE(game->isUnloaded());
            const double line = game->turn().startMs / 1000.0;
            const double earliest = earliestWhilePlaying(game->player(), line, 0.5);
            EXPECT_GE(earliest, line - StartLeewaySeconds) << "the scene's line starts at " << line << " s";
            EXPECT_TRUE(game->player().mute());
            // The scene stands paused at its line's end; the learner clicks the right text.
            ASSERT_TRUE(testsupport::waitFor(
                [&] { return game->player().playState() == platform::wmp::PlayStatePaused; },
                3 * testsupport::PatientWaitMs));
            if (scene < Scenes) {
                QLabel& right = game->labelSubtitle(game->turn().rightPosition);
                testsupport::xinput::clickLater(right.mapToGlobal(right.rect().center()));
            }
        }
        QWidget& exit = game->buttonExit();
        testsupport::xinput::clickLater(exit.mapToGlobal(exit.rect().center()));
        closed = true;
    });
    player::FormMain* page = startOnPage(program, QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return page->isActiveWindow(); }));
    for (int opening = 1; opening <= 2; ++opening) {
        closed = false;
        QWidget* button = page->controls().cmdMovieGame;
        testsupport::xinput::clickLater(button->mapToGlobal(button->rect().center()));
        ASSERT_TRUE(testsupport::waitFor([&] { return closed && openings == opening; }, 8 * testsupport::PatientWaitMs));
        ASSERT_TRUE(testsupport::waitFor([&] { return page->isActiveWindow(); }));
    }
}

}  // namespace
