// A film that comes slowly (a course disc spinning up, a slow network folder), here a named pipe
// that gives nothing for six seconds and then the film in pieces, opened in the film window while
// every core of the machine is busy, its sound going to a private sound server's null sink: it
// plays once it is there, however long that took, and a window closed while it opens plays
// nothing afterwards. A film that never comes (the pipe held open and silent) does not hold the
// window's closing up. The page audio's media player, which waits for its sound, waits so too.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <optional>

#include "moviewindowfixture.h"
#include "platform/media/mediaplayerdevice.h"
#include "support/busycores.h"
#include "support/filmfixtures.h"
#include "support/hangguard.h"
#include "support/heardsound.h"
#include "support/privatepulseserver.h"
#include "support/slowpipesource.h"
#include "support/waiting.h"

namespace {

namespace wmp = platform::wmp;
using namespace std::chrono_literals;

// A film source as a slow disc or network folder gives it: nothing for six seconds once it is
// read, then the film in pieces.
constexpr auto FilmSilence = 6s;

class SlowFilmTest : public testsupport::WithPulseServer<MovieWindowFixture> {
protected:
    void SetUp() override {
        WithPulseServer::SetUp();
        if (HasFatalFailure())
            return;
        makePlayer = [] { return std::make_unique<platform::MediaPlayerDevice>(); };
        const QString made = workspace.filePath(QStringLiteral("made.wmv"));
        ASSERT_TRUE(testsupport::makeFilm(made, testsupport::FilmFormat::Wmv, QSize(320, 240), 2500));
        QFile file(made);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        film = file.readAll();
        workspace.makeFolder(QStringLiteral("disc/123.tzh/MPG/D0"));
        pipe = workspace.filePath(QStringLiteral("disc/123.tzh/MPG/D0/D0U01Mv.wmv"));
    }

    QByteArray film;
    QString pipe;
};

TEST_F(SlowFilmTest, AFilmThatComesSlowlyPlaysOnceItIsThereWhileEveryCoreIsBusy) {
    testsupport::BusyCores busy;
    testsupport::SlowPipeSource source(pipe, film, FilmSilence);
    ASSERT_TRUE(source.made());
    ASSERT_TRUE(open(pipe)) << (messages.shown.empty() ? std::string() : messages.shown[0].text.toStdString());
    window->activate();
    // While the film comes the window is up, shows that it is busy and answers.
    EXPECT_FALSE(window->isUnloaded());
    EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
    EXPECT_NE(window->player().playState(), wmp::PlayStatePlaying);

    EXPECT_TRUE(testsupport::waitFor([&] { return window->player().playState() == wmp::PlayStatePlaying; },
                                     3 * testsupport::PatientWaitMs))
        << "the film did not start; messages: " << messages.shown.size();
    EXPECT_EQ(source.written(), film.size()) << "the film started before it was all there";
    EXPECT_NE(window->cursor().shape(), Qt::BusyCursor);
    // It plays to its end (which shows the stop state).
    EXPECT_TRUE(testsupport::waitFor([&] {
        return window->player().playState() == wmp::PlayStateStopped || window->isUnloaded();
    }));
    EXPECT_FALSE(window->isUnloaded());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
}

TEST_F(SlowFilmTest, AWindowClosedWhileItsFilmComesPlaysNothingAfterwards) {
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    const QString recording = workspace.filePath(QStringLiteral("heard.wav"));
    ASSERT_TRUE(server.startRecording(recording, 44100));
    {
        testsupport::BusyCores busy;
        testsupport::SlowPipeSource source(pipe, film, FilmSilence);
        ASSERT_TRUE(source.made());
        ASSERT_TRUE(open(pipe));
        window->activate();
        EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
        // The player reads the film (it opens it once the sound server has answered).
        ASSERT_TRUE(testsupport::waitFor([&] { return source.opened(); }));
        // F4, the film window's close key, answered while the film has not come yet.
        QTest::keyClick(window.get(), Qt::Key_F4);
        EXPECT_TRUE(window->isUnloaded());
        // The rest of the film comes, or the source finds nobody reading it any more.
        EXPECT_TRUE(testsupport::waitFor([&] { return source.finished(); }, 3 * testsupport::PatientWaitMs));
        testsupport::runEventsFor(1500);
        EXPECT_NE(window->player().playState(), wmp::PlayStatePlaying);
        EXPECT_NE(window->player().openState(), wmp::OpenStateMediaOpen);
    }
    // The output has had time to pass on anything played.
    const qint64 size = QFileInfo(recording).size();
    EXPECT_TRUE(testsupport::waitFor([&] { return QFileInfo(recording).size() > size + 44100; }));
    ASSERT_TRUE(server.stopRecording());
    int rate = 0;
    int peak = 0;
    for (const qint16 sample : testsupport::monoSamples(recording, &rate))
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_LT(peak, 100) << "something was heard after the window closed";
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
}

// A film that never comes (a hung network folder; here a named pipe held open and silent): the
// window is closed while the film opens, with F4, as the window system closes it, or by being
// destroyed, and that returns at once (the player waiting for the source is let go, not stopped:
// stopping it would wait for the source for good). Once the source goes, nobody reads the pipe
// any more, and the film opened next plays.
TEST_F(SlowFilmTest, AWindowClosedWhileItsFilmNeverComesClosesAtOnce) {
    enum class Closing { F4, Close, Destroyed };
    const struct {
        const char* name;
        Closing closing;
    } cases[] = {{"F4", Closing::F4}, {"close()", Closing::Close}, {"destroyed", Closing::Destroyed}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(pipe);
        std::optional<testsupport::SlowPipeSource> source;
        source.emplace(pipe, film, testsupport::SlowPipeSource::UntilReleased);
        ASSERT_TRUE(source->made());
        ASSERT_TRUE(open(pipe));
        window->activate();
        // The player's reading thread has the pipe and waits in it.
        ASSERT_TRUE(testsupport::waitFor([&] { return source->opened(); }));
        EXPECT_TRUE(window->filmOpening());
        bool hung = false;
        {
            // Should the closing wait for the source, the source speaks at last, so that the test
            // fails instead of hanging.
            testsupport::HangGuard guard([&] { source->release(); });
            if (row.closing == Closing::F4)
                QTest::keyClick(window.get(), Qt::Key_F4);
            else if (row.closing == Closing::Close)
                window->close();
            else
                window.reset();
            hung = guard.hung();
        }
        EXPECT_FALSE(hung) << "closing the window waited for the film's source";
        if (window) {
            EXPECT_TRUE(window->isUnloaded());
        }
        source.reset();
        EXPECT_TRUE(testsupport::waitFor([&] { return !testsupport::SlowPipeSource::hasReader(pipe); }))
            << "the pipe is still read";
        window.reset();
    }
    // The film opened next plays, to its end.
    QFile::remove(pipe);
    workspace.writeFile(QStringLiteral("disc/123.tzh/MPG/D0/D0U01Mv.wmv"), film);
    ASSERT_TRUE(open(pipe));
    window->activate();
    EXPECT_TRUE(testsupport::waitFor([&] { return window->player().playState() == wmp::PlayStatePlaying; }));
    EXPECT_TRUE(testsupport::waitFor([&] { return window->player().playState() == wmp::PlayStateStopped; }));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
}

// The media player asked for another film while one that never comes opens: the new film opens
// at once and the old source, once it goes, is read by nobody.
TEST_F(SlowFilmTest, AFilmOpenedInPlaceOfOneThatNeverComesOpens) {
    std::optional<testsupport::SlowPipeSource> source;
    source.emplace(pipe, film, testsupport::SlowPipeSource::UntilReleased);
    ASSERT_TRUE(source->made());
    platform::MediaPlayerDevice device;
    device.setAutoStart(false);
    device.beginOpening(pipe);
    ASSERT_TRUE(testsupport::waitFor([&] { return source->opened(); }));
    bool hung = false;
    {
        testsupport::HangGuard guard([&] { source->release(); });
        device.beginOpening(workspace.filePath(QStringLiteral("made.wmv")));
        hung = guard.hung();
    }
    EXPECT_FALSE(hung) << "opening another film waited for the first film's source";
    EXPECT_TRUE(testsupport::waitFor([&] { return device.openState() == wmp::OpenStateMediaOpen; }))
        << device.errorText().toStdString();
    source.reset();
    EXPECT_TRUE(testsupport::waitFor([&] { return !testsupport::SlowPipeSource::hasReader(pipe); }))
        << "the pipe is still read";
}

// The page audio's media player opens a sound and returns once it is open (setUrl), on a machine
// whose cores are all busy: a sound that comes slowly opens however long it takes, and plays;
// only a source that is no sound is refused, with the backend's reason.
TEST_F(SlowFilmTest, ASoundThatComesSlowlyOpensOnlyARealErrorRefusesIt) {
    const QByteArray noSound = QByteArray("This is a letter, not a sound. ").repeated(2048);
    const struct {
        const char* source;
        QByteArray bytes;
        bool opens;
    } cases[] = {{"a film", film, true}, {"text", noSound, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        QFile::remove(pipe);
        testsupport::BusyCores busy;
        testsupport::SlowPipeSource source(pipe, c.bytes, FilmSilence);
        ASSERT_TRUE(source.made());
        platform::MediaPlayerDevice device;
        device.setAutoStart(false);
        device.setUrl(pipe);
        EXPECT_EQ(device.openState() == wmp::OpenStateMediaOpen, c.opens) << device.errorText().toStdString();
        if (c.opens) {
            EXPECT_EQ(source.written(), c.bytes.size()) << "it opened before it was all there";
            EXPECT_TRUE(device.errorText().isEmpty()) << device.errorText().toStdString();
            // It plays to its end.
            device.play();
            EXPECT_TRUE(testsupport::waitFor([&] { return device.playState() == wmp::PlayStateMediaEnded; }));
        } else {
            EXPECT_FALSE(device.errorText().isEmpty());
        }
    }
}

}  // namespace
