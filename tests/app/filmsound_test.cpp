// The demo course's first film as a learner meets it: the program under a window manager, the
// film object of Lesson 1 clicked with the X server's pointer, every core of the machine busy.
// A recording of the sound server's output (its null sink's monitor) holds the film's sound
// whole, from its first word to its last, and nothing before it, at every play: the first one,
// each play with the window's play button after the film has ended, and the first one of a
// window opened again.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "demorun.h"
#include "movies/moviewindows.h"
#include "movies/player/movieplayerwindow.h"
#include "platform/media/mediaplayercontrol.h"
#include "support/busycores.h"
#include "support/heardsound.h"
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

}  // namespace
