/*
 * Records one line over a copy of a template and stops by itself when the model line's length has
 * run out. The caption holds the state: "Record" means idle and "Stop" means recording, and
 * recordVoiceClick() branches on it. The timer only counts and triggers the stop; the device does
 * the recording, and its mode is asked before an automatic stop.
 */
#include "speech/sentence/manualrecorder.h"

#include <QTimer>

#include "platform/media/waveaudio.h"
#include "speech/audio/recordingtemplate.h"
#include "speech/logging.h"

namespace speech {

namespace {
constexpr int TimerRecordInterval = 100;  // ms
constexpr double Step = 0.1;              // seconds a tick counts
constexpr double Rounding = 1e-6;         // what ten steps of 0.1 miss of a whole second
}  // namespace

ManualRecorder::ManualRecorder(platform::WaveAudio& device, QString templatePath,
                               std::function<void(bool)> setMicDisabled, QObject* parent)
    : QObject(parent),
      device_(device),
      templatePath_(std::move(templatePath)),
      setMicDisabled_(std::move(setMicDisabled)),
      timerRecord_(new QTimer(this)) {
    timerRecord_->setInterval(TimerRecordInterval);
    connect(timerRecord_, &QTimer::timeout, this, &ManualRecorder::timerRecordTick);
}

ManualRecorder::~ManualRecorder() = default;

void ManualRecorder::load(const QString& recordingPath, qint32 audioFrom, qint32 audioTo) {
    recordingPath_ = recordingPath;
    // Subtracted as doubles, so two extreme 32-bit values cannot overflow: 2000 to 5500 gives 3.5
    // seconds.
    lineSeconds_ = (static_cast<double>(audioTo) - audioFrom) / 1000.0;
    timerRecord_->stop();
    if (audioFrom > 0 && audioTo > 0)
        labelTimer_ = lineSeconds_;
    emit changed();
}

bool ManualRecorder::timerRunning() const {
    return timerRecord_->isActive();
}

void ManualRecorder::recordVoiceClick() {
    if (caption_.toUpper() == QStringLiteral("RECORD"))
        startRecording();
    else
        stopRecording();
}

// `StartRecording` and `RecordaFile`: the template copied over the line's recording, then
// recorded into.
void ManualRecorder::startRecording() {
    timePassed_ = 0;
    timerRecord_->start();
    if (setMicDisabled_)
        setMicDisabled_(true);
    // The device lets go of the recording before the template is copied over it.
    device_.close();
    if (!prepareRecordingTarget(templatePath_, recordingPath_))
        qCWarning(lcSpeech) << "no recording template at" << templatePath_ << "to record the line into";
    device_.close();
    device_.setFileName(recordingPath_);
    device_.setWait(true);
    device_.setNotify(false);
    device_.setDeviceType(QStringLiteral("WaveAudio"));
    device_.open();
    device_.record();
    caption_ = QStringLiteral("Stop");
    emit changed();
}

// `StopRecording`: what was recorded is saved into the line's recording.
void ManualRecorder::stopRecording() {
    timerRecord_->stop();
    caption_ = QStringLiteral("Record");
    // Saved while the device is still open: until then the new sound is held by the device, and
    // closing it would lose the take.
    device_.save();
    device_.stop();
    device_.close();
    device_.setWait(false);
    if (setMicDisabled_)
        setMicDisabled_(false);
    // Back to the full length, so the next try counts down from the start.
    labelTimer_ = lineSeconds_;
    timePassed_ = 0;
    emit changed();
}

void ManualRecorder::timerRecordTick() {
    labelTimer_ -= Step;
    timePassed_ += Step;
    emit changed();
    // The tolerance makes a 1-second line end on its tenth tick: ten subtractions of 0.1 leave
    // about 1.4e-16, and a plain test against 0 would wait for an eleventh.
    if (labelTimer_ <= Rounding && device_.mode() == platform::mci::ModeRecording)
        stopRecording();
}

void ManualRecorder::play() {
    device_.close();
    device_.setFileName(recordingPath_);
    device_.setWait(true);
    device_.setNotify(true);
    device_.open();
    device_.play();
}

void ManualRecorder::unload() {
    // The timer goes first, so no later tick works on the closed device.
    timerRecord_->stop();
    device_.close();
}

}  // namespace speech
