// A film that comes slowly (a course disc spinning up, a slow network folder), here a named pipe
// that gives nothing for six seconds and then the film in pieces, opened in the film window while
// every core of the machine is busy, its sound going to a private sound server's null sink: it
// plays once it is there, however long that took, and a window closed while it opens plays
// nothing afterwards. The page audio's media player, which waits for its sound, waits so too.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moviewindowfixture.h"
#include "platform/media/mediaplayerdevice.h"
#include "support/busycores.h"
#include "support/filmfixtures.h"
#include "support/heardsound.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"

namespace {

namespace wmp = platform::wmp;
using namespace std::chrono_literals;

// Gives a film through a named pipe as a slow source does: once the reader has opened the pipe,
// nothing for a while, then the film in pieces. It stops early when the reader lets the pipe go.
class SlowFilmSource {
public:
    SlowFilmSource(const QString& pipePath, QByteArray film) : pipePath_(pipePath), film_(std::move(film)) {
        std::signal(SIGPIPE, SIG_IGN);  // a reader that went shows as a failing write
        made_ = ::mkfifo(QFile::encodeName(pipePath).constData(), 0600) == 0;
        if (made_)
            feeder_ = std::thread([this] { feed(); });
    }
    ~SlowFilmSource() {
        stop_ = true;
        if (feeder_.joinable())
            feeder_.join();
    }
    bool made() const { return made_; }
    bool finished() const { return finished_; }
    qint64 written() const { return written_; }

private:
    static constexpr auto Silence = 6s;  // before the first byte
    static constexpr int Pieces = 8;     // then one every quarter of a second
    static constexpr auto Gap = 250ms;

    void feed() {
        int fd = -1;
        // A pipe opens for writing once a reader has it open.
        while (!stop_ && (fd = ::open(QFile::encodeName(pipePath_).constData(), O_WRONLY | O_NONBLOCK)) < 0)
            std::this_thread::sleep_for(20ms);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            wait(Silence);
            const qsizetype piece = film_.size() / Pieces + 1;
            for (qsizetype at = 0; at < film_.size() && !stop_; at += piece) {
                const qsizetype size = std::min(piece, film_.size() - at);
                if (::write(fd, film_.constData() + at, static_cast<size_t>(size)) != size)
                    break;  // the reader has gone
                written_ += size;
                wait(Gap);
            }
            ::close(fd);
        }
        finished_ = true;
    }
    void wait(std::chrono::milliseconds span) {
        for (auto left = span; left > 0ms && !stop_; left -= 10ms)
            std::this_thread::sleep_for(10ms);
    }

    QString pipePath_;
    QByteArray film_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::atomic<qint64> written_{0};
    std::thread feeder_;
};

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
    SlowFilmSource source(pipe, film);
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
        SlowFilmSource source(pipe, film);
        ASSERT_TRUE(source.made());
        ASSERT_TRUE(open(pipe));
        window->activate();
        EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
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
        SlowFilmSource source(pipe, c.bytes);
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
