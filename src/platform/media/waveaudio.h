#pragma once
#include <QObject>
#include <QString>
#include <optional>

namespace platform {

// The device states of the MCI multimedia control ("Mode").
namespace mci {
constexpr int ModeNotOpen = 524;
constexpr int ModeStopped = 525;
constexpr int ModePlaying = 526;
constexpr int ModeRecording = 527;
constexpr int ModeSeeking = 528;
constexpr int ModePaused = 529;
constexpr int ModeOpen = 530;

// The notify codes that `done` carries.
constexpr int NotifySuccessful = 1;
constexpr int NotifySuperseded = 2;
constexpr int NotifyAborted = 4;
constexpr int NotifyFailure = 8;
}  // namespace mci

enum class MciCommand { Open, Play, Pause, Stop, Seek, Record, Save, Close, Prev };

// A wave-audio device driven the way the program drove the Windows MCI control: set the
// properties, then give a command. Positions and lengths are milliseconds.
//
// `From`, `To`, `Notify` and `Wait` belong to the next command only and are cleared by it, as
// on the Windows control: the page audio sets a range for one "Play" and a later "Play"
// after a pause runs on to the end; a "Wait" set before "Open" does not make a following
// "Record" block.
//
// - "Open": opens `FileName` ("WaveAudio" or no device type); the device is then stopped at 0.
// - "Play": from `From` (or the position) to `To` (or the end). With `Wait` it returns when
//   the play has ended; with `Notify`, `done` follows the end. A new command cuts a notified
//   play short: `done` then says superseded (another play) or aborted. A pause does not end the
//   play: its `done` waits for the play's end or for the command that cuts it short.
// - "Pause", "Stop": stop where the sound is (a stop does not rewind); "Seek" goes to `To`
//   (0 without one), kept within the sound; "Prev" to the start.
// - "Record": records from the position on, in the format of the opened file, replacing the
//   rest of the sound; with `To` it stops there. "Pause" holds a recording, "Record" goes on
//   with it. "Save" writes the sound to `FileName`, also in the middle of a recording.
// - "Close": releases the file.
// While the device is open, `statusUpdate` comes every `UpdateInterval` milliseconds.
//
// This class holds the properties and the command dispatch; WaveAudioDevice plays on Qt
// Multimedia, tests give the page audio a fake.
class WaveAudio : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setDeviceType(const QString& type) { deviceType_ = type; }
    QString deviceType() const { return deviceType_; }
    void setFileName(const QString& pathText) { fileName_ = pathText; }
    QString fileName() const { return fileName_; }
    void setShareable(bool shareable) { shareable_ = shareable; }
    bool shareable() const { return shareable_; }
    void setNotify(bool notify) { next_.notify = notify; }
    void setWait(bool wait) { next_.wait = wait; }
    void setFrom(qint64 ms) { next_.from = ms; }
    void setTo(qint64 ms) { next_.to = ms; }
    virtual void setUpdateInterval(int ms) { updateInterval_ = ms; }
    int updateInterval() const { return updateInterval_; }

    // "Open", "Play", "Pause", "Stop", "Seek", "Record", "Save", "Close", "Prev", in any case.
    // False for an unknown command or one that failed (see lastError()).
    bool command(const QString& name);
    bool run(MciCommand command);
    bool open() { return run(MciCommand::Open); }
    bool play() { return run(MciCommand::Play); }
    bool pause() { return run(MciCommand::Pause); }
    bool stop() { return run(MciCommand::Stop); }
    bool seek() { return run(MciCommand::Seek); }
    bool record() { return run(MciCommand::Record); }
    bool save() { return run(MciCommand::Save); }
    bool close() { return run(MciCommand::Close); }
    bool prev() { return run(MciCommand::Prev); }

    virtual int mode() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;

    // The program's output level, 0.0 to 1.0 (the wave-out volume).
    virtual void setOutputLevel(double level) = 0;

    QString lastError() const { return lastError_; }
    // Where the last failure (of the last command, or of a play since) came of there being no
    // sound output at all, so that nothing could be heard whatever the sound: why, as a learner
    // understands it (connectSoundOutput); empty for any other failure.
    QString noOutputReason() const { return noOutputReason_; }

signals:
    // A command given with `Notify` has ended (one of the mci::Notify codes).
    void done(int notifyCode);
    void statusUpdate();

protected:
    struct CommandArguments {
        std::optional<qint64> from;
        std::optional<qint64> to;
        bool notify = false;
        bool wait = false;
    };

    // Carries out one command. Play and Record with `notify` report their end through
    // notifyDone() themselves; for every other command run() sends `done`.
    virtual bool execute(MciCommand command, const CommandArguments& arguments) = 0;

    // Sends `done` after the current event, as the Windows notification came as a message.
    void notifyDone(int notifyCode);
    // Records and logs why a command failed; returns false for the caller to pass on.
    bool fail(const QString& reason);
    // The same for a failure that came of there being no sound output, and `why` there is none.
    bool failForNoOutput(const QString& reason, const QString& why);

private:
    QString deviceType_;
    QString fileName_;
    bool shareable_ = false;
    int updateInterval_ = 1000;
    CommandArguments next_;
    QString lastError_;
    QString noOutputReason_;
};

}  // namespace platform
