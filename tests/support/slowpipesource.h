#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// Gives bytes through a named pipe as a slow source does (a disc spinning up, a slow network
// folder): once the reader has opened the pipe, nothing for a while, then the bytes in pieces.
// A silence of UntilReleased lasts until release(): a source that never answers unless the test
// lets it. It stops early when the reader lets the pipe go or the source is destroyed, which
// closes its end of the pipe (a reader still waiting then reads the end).
class SlowPipeSource {
public:
    static constexpr std::chrono::milliseconds UntilReleased = std::chrono::milliseconds::max();

    SlowPipeSource(const QString& pipePath, QByteArray bytes, std::chrono::milliseconds silence)
        : pipePath_(pipePath), bytes_(std::move(bytes)), silence_(silence) {
        std::signal(SIGPIPE, SIG_IGN);  // a reader that went shows as a failing write
        made_ = ::mkfifo(QFile::encodeName(pipePath).constData(), 0600) == 0;
        if (made_)
            feeder_ = std::thread([this] { feed(); });
    }
    ~SlowPipeSource() {
        stop_ = true;
        if (feeder_.joinable())
            feeder_.join();
    }
    SlowPipeSource(const SlowPipeSource&) = delete;
    SlowPipeSource& operator=(const SlowPipeSource&) = delete;

    bool made() const { return made_; }
    bool finished() const { return finished_; }
    // The reader has opened the pipe: from now on it waits for the bytes.
    bool opened() const { return opened_; }
    qint64 written() const { return written_; }
    // Ends the silence: the bytes start to come now.
    void release() { released_ = true; }

    // True while someone has the pipe at `path` open for reading (a writer could open it then).
    static bool hasReader(const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

private:
    static constexpr int Pieces = 8;  // one every quarter of a second
    static constexpr auto Gap = std::chrono::milliseconds(250);

    void feed() {
        using namespace std::chrono_literals;
        int fd = -1;
        // A pipe opens for writing once a reader has it open.
        while (!stop_ && (fd = ::open(QFile::encodeName(pipePath_).constData(), O_WRONLY | O_NONBLOCK)) < 0)
            std::this_thread::sleep_for(20ms);
        if (fd >= 0) {
            opened_ = true;
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            wait(silence_, true);
            const qsizetype piece = bytes_.size() / Pieces + 1;
            for (qsizetype at = 0; at < bytes_.size() && !stop_; at += piece) {
                const qsizetype size = std::min(piece, bytes_.size() - at);
                if (::write(fd, bytes_.constData() + at, static_cast<size_t>(size)) != size)
                    break;  // the reader has gone
                written_ += size;
                wait(Gap, false);
            }
            ::close(fd);
        }
        finished_ = true;
    }
    // Waits `span`, or until the source is stopped (or, for the silence, released).
    void wait(std::chrono::milliseconds span, bool endsOnRelease) {
        using namespace std::chrono_literals;
        for (auto left = span; left > 0ms && !stop_ && !(endsOnRelease && released_); left -= 10ms)
            std::this_thread::sleep_for(10ms);
    }

    QString pipePath_;
    QByteArray bytes_;
    std::chrono::milliseconds silence_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> released_{false};
    std::atomic<bool> opened_{false};
    std::atomic<bool> finished_{false};
    std::atomic<qint64> written_{0};
    std::thread feeder_;
};

}  // namespace testsupport
