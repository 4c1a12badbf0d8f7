#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A private PulseAudio server for recording tests: a null sink as the output and a 440 Hz sine
// source as the input (id PrivatePulseServer::InputId), on a socket in a temp folder (no
// network). Qt connects to the sound server once per process, so a program that records starts
// the server before anything touches Qt's audio, and keeps it for the whole run.
class PrivatePulseServer {
public:
    static constexpr char InputId[] = "courseplayer_input";

    // Starts the server and points this process at it. Empty when it is up, else why not.
    QString start();
    ~PrivatePulseServer();

private:
    QTemporaryDir folder_;
    QProcess process_;
};

}  // namespace testsupport
