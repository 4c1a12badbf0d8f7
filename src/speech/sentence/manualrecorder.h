#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QTimer;

namespace platform {
class WaveAudio;
}

namespace speech {

// The sentence window's manual recorder, shown only when `SR2ShowStopOption` is set (no
// edition sets it): "Record" copies the template "Sample44k.wav" over the line's recording and
// records into it on its own wave-audio device (`MMControlRecord2`) while the recogniser is
// deaf; a countdown of the model line's length stops it by itself; "Play" plays the recording.
class ManualRecorder : public QObject {
    Q_OBJECT
public:
    // `device` stays the caller's; `setMicDisabled` switches the recogniser deaf and back.
    ManualRecorder(platform::WaveAudio& device, QString templatePath,
                   std::function<void(bool)> setMicDisabled, QObject* parent = nullptr);
    ~ManualRecorder() override;

    // `Form_Load`: the line's recording, and the countdown prepared for a line with a start
    // and an end (`AudioFrom` and `AudioTo` above 0).
    void load(const QString& recordingPath, qint32 audioFrom, qint32 audioTo);

    // `CmdRecordVoice_Click`: "Record" starts, "Stop" stops.
    void recordVoiceClick();
    // `TimerRecord_Timer`, every 100 ms while recording.
    void timerRecordTick();
    // `cmdplay` "Play".
    void play();
    // `Form_Unload`: the device is closed.
    void unload();

    const QString& caption() const { return caption_; }  // `CmdRecordVoice`
    double secondsLeft() const { return labelTimer_; }   // `LabelTimer`
    double timePassed() const { return timePassed_; }    // `TimePassed`
    bool timerRunning() const;

signals:
    void changed();

private:
    void startRecording();
    void stopRecording();

    platform::WaveAudio& device_;
    QString templatePath_;
    std::function<void(bool)> setMicDisabled_;
    QTimer* timerRecord_;
    QString recordingPath_;
    QString caption_ = QStringLiteral("Record");
    double lineSeconds_ = 0;
    double labelTimer_ = 0;
    double timePassed_ = 0;
};

}  // namespace speech
