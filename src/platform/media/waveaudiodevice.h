#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "platform/media/slowloadprompt.h"
#include "platform/media/waveaudio.h"
#include "platform/media/wavformat.h"

class QTemporaryFile;
class QTimer;

namespace platform {

class MediaEngine;
class PcmOutput;
class WaveRecorder;

// The wave-audio device: plays PCM sounds straight to the sound server (PcmOutput), so that
// a play ends when it has been heard, and other sounds (or every sound where the session has no
// server but the system a sound card) through the MediaEngine on Qt Multimedia; a play where no
// sound output is available (connectSoundOutput) fails at once, one whose server has not answered
// yet starts once it answers (the windows go on meanwhile, and the learner may give it up in the
// slow-sound prompt), and one whose server goes away or never answers fails when it does
// (noOutputReason); records through WaveRecorder and saves with the
// canonical wave header. A PCM wave file opens even where nothing can play (its length comes
// from its header); playing it then fails with a plain reason instead of pretending.
class WaveAudioDevice : public WaveAudio {
    Q_OBJECT
public:
    explicit WaveAudioDevice(QObject* parent = nullptr);
    ~WaveAudioDevice() override;

    int mode() const override { return mode_; }
    qint64 position() const override;
    qint64 length() const override;
    void setOutputLevel(double level) override;
    void setUpdateInterval(int ms) override;

    // The sound input that "Record" uses, by its id; the default input when empty.
    void setRecordingInput(const QByteArray& inputId) { inputId_ = inputId; }

protected:
    bool execute(MciCommand command, const CommandArguments& arguments) override;

private:
    bool openFile();
    bool playRange(const CommandArguments& arguments);
    bool startOutput(qint64 start);
    void watchOutput();
    bool waitsForOutput() const;
    void watchOutputWait();
    void endOutputWait();
    void outputFailed(const QString& why);
    void stopFailedPlay(const QString& text, const QString& noOutput);
    bool pauseDevice();
    bool stopDevice();
    bool seekTo(qint64 target);
    bool startRecording(const CommandArguments& arguments);
    bool saveSound();
    void closeDevice();

    bool isRecordingOpen() const;
    // Stops the play's output where it is, its notification left due.
    void haltPlay();
    void interruptPlay();
    void stopOutput();
    QByteArray samplesBetween(qint64 fromMs, qint64 toMs) const;
    void finishPlay();
    void playFailed(const QString& reason);
    // What a play that lost its sound says; what one says that no output could hear.
    QString soundLostText(const QString& reason) const;
    QString noSoundOutputText(const QString& why) const;
    void finishRecording();
    void checkEnd();
    bool prepareEngine();
    QByteArray currentSamples() const;
    void waitWhile(int busyMode, qint64 expectedMs);

    MediaEngine* engine_ = nullptr;  // for sounds the server cannot take as they are, or without a server
    PcmOutput* pcm_ = nullptr;
    bool playsOnPcm_ = false;  // the running play goes to the sound server as PCM
    // The running play waits for the sound server to answer before it starts.
    bool awaitingOutput_ = false;
    QTimer* outputWait_ = nullptr;
    WaitPrompt outputPrompt_;
    WaveRecorder* recorder_ = nullptr;
    QTimer* statusTimer_ = nullptr;
    QTimer* endTimer_ = nullptr;
    QByteArray inputId_;

    int mode_ = mci::ModeNotOpen;
    QString openedPath_;
    std::optional<WavLayout> layout_;
    qint64 length_ = 0;
    qint64 heldPosition_ = 0;  // the position while not playing or recording
    qint64 playEnd_ = 0;
    bool notifyPending_ = false;

    // The sound once a recording has changed it; the file keeps the old one until "Save".
    QByteArray samples_;
    bool changed_ = false;
    qint64 recordStart_ = 0;
    std::optional<qint64> recordEnd_;
    std::unique_ptr<QTemporaryFile> playbackCopy_;  // what the engine plays of a changed sound
    bool engineCurrent_ = false;
};

}  // namespace platform
