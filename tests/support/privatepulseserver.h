#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <thread>
#include <vector>

namespace testsupport {

// A private PulseAudio server for recording tests: a null sink that never rewinds (a recording
// of it holds each sample played to it, once) as the output and a 440 Hz sine
// source as the input (id PrivatePulseServer::InputId), on a socket in a temp folder (no
// network). A second input (LoopbackInputId) hears what is played to the null sink (its
// monitor), so a test can say something into a microphone. Qt connects to the sound server once per process,
// so a program that records starts the server before anything touches Qt's audio, and keeps it for the whole
// run.
class PrivatePulseServer {
public:
    static constexpr char InputId[] = "courseplayer_input";
    static constexpr char OutputId[] = "courseplayer_output";
    static constexpr char LoopbackInputId[] = "courseplayer_loopback";

    // Starts the server and points this process at it. Empty when it is up, else why not.
    QString start();
    // Ends the server; the process still names it, as a session whose server went down does.
    void stop();
    // Stops the server where it is (SIGSTOP) for `ms`, as a stalled server is: its socket takes
    // connections and requests and answers none. Returns once it stands; it runs on again
    // (SIGCONT) from a thread of its own, as a stalled server does whatever the program does
    // meanwhile.
    void suspendFor(int ms);
    // The server stands still now (between suspendFor and its running on again).
    bool isSuspended() const;
    // Plays a wave file to the null sink with paplay (the loopback input hears it); false when
    // paplay is missing or fails.
    bool play(const QString& wavePath);
    // Makes the input `inputId` the server's default, the one a program that names no input
    // records from (pactl); false when pactl is missing or fails. Call it before anything in
    // the process has asked the server for its devices.
    bool setDefaultInput(const char* inputId);
    // The volumes of the input's channels in percent, as pactl reads them from the server; empty
    // when pactl fails.
    static std::vector<int> inputVolumes(const char* inputId);
    // How many streams play to the server's sinks now (its sink inputs, as pactl lists them);
    // -1 when pactl fails. Asks the server: not while it stands still.
    static int playingStreams();
    // Records what is played to the null sink (its monitor) into a 16-bit mono wave file at
    // `sampleRate`, from now until stopRecording(); false when parecord is missing or does not
    // start.
    bool startRecording(const QString& wavePath, int sampleRate);
    // Ends the recording and closes its file; false when parecord failed.
    bool stopRecording();
    ~PrivatePulseServer();

private:
    QTemporaryDir folder_;
    QProcess process_;
    // What the process named before start(), given back when the server goes.
    QByteArray formerServer_;
    QByteArray formerRuntimePath_;
    bool started_ = false;
    QProcess recorder_;
    std::thread resumer_;  // runs a suspended server on again
};

// One private server for a whole test suite: its SetUpTestSuite starts it, its TearDownTestSuite
// stops it, and each test asserts that problem() is empty.
class SuitePulseServer {
public:
    static void start() {
        server_ = std::make_unique<PrivatePulseServer>();
        problem_ = server_->start();
    }
    static void stop() { server_.reset(); }
    static PrivatePulseServer& server() { return *server_; }
    static QString problem() {
        return server_ ? problem_ : QStringLiteral("the sound server was not started");
    }

private:
    static inline std::unique_ptr<PrivatePulseServer> server_;
    static inline QString problem_;
};

// A test fixture (over `Fixture`) whose suite shares one private server: each test fails at its
// set-up when the server is not up. A derived SetUp calls this one first and returns when it
// failed (HasFatalFailure).
template <typename Fixture = ::testing::Test>
class WithPulseServer : public Fixture {
protected:
    static void SetUpTestSuite() { SuitePulseServer::start(); }
    static void TearDownTestSuite() { SuitePulseServer::stop(); }
    void SetUp() override {
        const QString problem = SuitePulseServer::problem();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        Fixture::SetUp();
    }
};

}  // namespace testsupport
