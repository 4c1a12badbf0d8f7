#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A private PulseAudio server for recording tests: a null sink as the output and a 440 Hz sine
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
    // Plays a wave file to the null sink with paplay (the loopback input hears it); false when
    // paplay is missing or fails.
    bool play(const QString& wavePath);
    ~PrivatePulseServer();

private:
    QTemporaryDir folder_;
    QProcess process_;
};

}  // namespace testsupport
