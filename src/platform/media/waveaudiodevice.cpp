#include "platform/media/waveaudiodevice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <utility>

#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "platform/media/mediaengine.h"
#include "platform/media/pcmoutput.h"
#include "platform/media/slowloadprompt.h"
#include "platform/media/soundoutput.h"
#include "platform/media/soundserver.h"
#include "platform/media/waverecorder.h"

namespace platform {

namespace {

// How often a play is checked against its end (the engine reports no end positions).
constexpr int EndCheckMs = 10;
// A play or recording with Wait gives up this long after it should have ended.
constexpr qint64 WaitMarginMs = 10000;
// The biggest unchanged sound "Save" copies to another file (it goes through memory).
constexpr qint64 MaxCopyBytes = qint64(256) << 20;

QByteArray readDataStart(const QString& nativePath, const WavLayout& layout, qint64 bytes) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(layout.dataOffset))
        return {};
    return file.read(qMin(bytes, layout.dataLength));
}

}  // namespace

WaveAudioDevice::WaveAudioDevice(QObject* parent) : WaveAudio(parent) {
    engine_ = new MediaEngine(this);
    pcm_ = new PcmOutput(this);
    recorder_ = new WaveRecorder(this);
    statusTimer_ = new QTimer(this);
    endTimer_ = new QTimer(this);
    endTimer_->setInterval(EndCheckMs);
    outputWait_ = new QTimer(this);
    outputWait_->setInterval(EndCheckMs);
    connect(outputWait_, &QTimer::timeout, this, &WaveAudioDevice::watchOutputWait);
    connect(statusTimer_, &QTimer::timeout, this, &WaveAudio::statusUpdate);
    connect(endTimer_, &QTimer::timeout, this, &WaveAudioDevice::checkEnd);
    connect(recorder_, &WaveRecorder::samplesArrived, this, &WaveAudioDevice::checkEnd);
    connect(engine_, &MediaEngine::endOfMedia, this, [this] {
        if (mode_ == mci::ModePlaying && !playsOnPcm_)
            finishPlay();
    });
    connect(engine_, &MediaEngine::playbackError, this, [this](const QString& reason) {
        engineCurrent_ = false;
        if (!playsOnPcm_)
            playFailed(reason);
    });
    connect(pcm_, &PcmOutput::finished, this, [this] {
        if (mode_ == mci::ModePlaying && playsOnPcm_)
            finishPlay();
    });
    connect(pcm_, &PcmOutput::failed, this, [this](const QString& reason) {
        if (!playsOnPcm_)
            return;
        if (pcm_->failedUnanswered())
            outputFailed(soundSystemNoAnswerReason());
        else
            playFailed(reason);
    });
}

WaveAudioDevice::~WaveAudioDevice() = default;

qint64 WaveAudioDevice::position() const {
    switch (mode_) {
        case mci::ModeNotOpen: return 0;
        case mci::ModePlaying:
            if (awaitingOutput_)
                return heldPosition_;
            return qMin(playsOnPcm_ ? pcm_->position() : engine_->position(), playEnd_);
        default: break;
    }
    if (isRecordingOpen())
        return length();
    return heldPosition_;
}

qint64 WaveAudioDevice::length() const {
    if (mode_ == mci::ModeNotOpen)
        return 0;
    if (isRecordingOpen()) {
        const qint64 recorded = recordStart_ + wavBytesToMs(layout_->format, recorder_->data().size());
        return recordEnd_ ? qMin(recorded, *recordEnd_) : recorded;
    }
    return length_;
}

void WaveAudioDevice::setOutputLevel(double level) {
    engine_->setVolume(level);
    pcm_->setVolume(level);
}

void WaveAudioDevice::setUpdateInterval(int ms) {
    WaveAudio::setUpdateInterval(ms);
    if (mode_ == mci::ModeNotOpen)
        return;
    if (ms > 0)
        statusTimer_->start(ms);
    else
        statusTimer_->stop();
}

bool WaveAudioDevice::execute(MciCommand command, const CommandArguments& arguments) {
    if (command == MciCommand::Open)
        return openFile();
    if (command == MciCommand::Close) {
        closeDevice();
        return true;
    }
    if (mode_ == mci::ModeNotOpen)
        return fail(QStringLiteral("No sound is open"));
    switch (command) {
        case MciCommand::Play: return playRange(arguments);
        case MciCommand::Pause: return pauseDevice();
        case MciCommand::Stop: return stopDevice();
        case MciCommand::Seek: return seekTo(arguments.to.value_or(0));
        case MciCommand::Prev: return seekTo(0);
        case MciCommand::Record: return startRecording(arguments);
        case MciCommand::Save: return saveSound();
        default: return false;
    }
}

bool WaveAudioDevice::openFile() {
    closeDevice();
    const QString type = deviceType().trimmed();
    if (!type.isEmpty() && type.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("The device type \"%1\" is not supported").arg(type));
    const QString nativePath = resolvePath(fileName());
    if (nativePath.isEmpty() || !QFileInfo(nativePath).isFile())
        return fail(QStringLiteral("File not found: %1").arg(fileName()));

    layout_ = readWavLayout(nativePath);
    const bool pcm = layout_ && layout_->format.isPcm() && layout_->format.bytesPerSecond > 0;
    // A sound the server plays as it is needs no media backend (made only if the server is gone
    // when it plays).
    engineCurrent_ = !(pcm && PcmOutput::canPlay(layout_->format)) && engine_->isAvailable() &&
                     engine_->load(nativePath);
    if (pcm) {
        length_ = wavBytesToMs(layout_->format, layout_->dataLength);
    } else if (engineCurrent_) {
        length_ = engine_->duration();
    } else {
        layout_.reset();
        return fail(QStringLiteral("Cannot open %1: %2").arg(fileName(), engine_->errorText()));
    }
    openedPath_ = nativePath;
    heldPosition_ = 0;
    mode_ = mci::ModeStopped;
    if (updateInterval() > 0)
        statusTimer_->start(updateInterval());
    return true;
}

bool WaveAudioDevice::playRange(const CommandArguments& arguments) {
    if (isRecordingOpen())
        finishRecording();
    const qint64 start = arguments.from.value_or(position());
    const qint64 end = qMin(arguments.to.value_or(length_), length_);
    if (start < 0 || start > length_ || start > end)
        return fail(QStringLiteral("Play from %1 to %2 ms is out of range").arg(start).arg(end));
    if (mode_ == mci::ModePlaying) {
        endTimer_->stop();
        stopOutput();
    }
    if ((mode_ == mci::ModePlaying || mode_ == mci::ModePaused) && notifyPending_)
        notifyDone(mci::NotifySuperseded);
    notifyPending_ = arguments.notify;
    playEnd_ = end;
    if (start >= end) {
        mode_ = mci::ModePlaying;
        finishPlay();
        return true;
    }
    // Where no sound output is available, nothing would be heard: the media backend plays to
    // no output and ends as if it had been heard. A sound server that has not answered yet is
    // not waited for here: the play starts once it answers (watchOutputWait).
    QString noOutput;
    switch (connectSoundOutput(&noOutput)) {
        case SoundOutputState::Unavailable:
            endOutputWait();
            mode_ = mci::ModeStopped;
            heldPosition_ = start;
            notifyPending_ = false;
            return failForNoOutput(noSoundOutputText(noOutput), noOutput);
        case SoundOutputState::Waiting:
            heldPosition_ = start;
            awaitingOutput_ = true;
            break;
        case SoundOutputState::Available:
            if (!startOutput(start)) {
                endOutputWait();
                mode_ = mci::ModeStopped;
                heldPosition_ = start;
                notifyPending_ = false;
                return fail(QStringLiteral("Cannot play %1: %2").arg(fileName(), engine_->errorText()));
            }
            break;
    }
    mode_ = mci::ModePlaying;
    watchOutput();
    if (arguments.wait)
        waitWhile(mci::ModePlaying, end - start);
    return true;
}

// Hands the play from `start` to playEnd_ to the sound server, or else to the media backend.
bool WaveAudioDevice::startOutput(qint64 start) {
    playsOnPcm_ = layout_ && PcmOutput::canPlay(layout_->format) &&
                  pcm_->start(layout_->format, samplesBetween(start, playEnd_), start);
    if (playsOnPcm_)
        return true;
    if (!prepareEngine())
        return false;
    engine_->playFrom(start);
    endTimer_->start();
    return true;
}

// A play begun while the sound server had not answered waits for its answer, and so does one
// whose stream the server has not taken yet; the windows go on meanwhile. Once the wait lasts,
// the learner sees the slow-sound prompt, whose Cancel gives the play up.
void WaveAudioDevice::watchOutput() {
    if (outputWait_->isActive())
        return;  // a wait that goes on, through the stops and plays of a held fast button
    outputPrompt_.begin(soundOutputWaitText());
    outputWait_->start();
}

bool WaveAudioDevice::waitsForOutput() const {
    return mode_ == mci::ModePlaying && (awaitingOutput_ || (playsOnPcm_ && pcm_->waitsForServer()));
}

void WaveAudioDevice::watchOutputWait() {
    if (mode_ == mci::ModePlaying && awaitingOutput_) {
        QString noOutput;
        const SoundOutputState state = connectSoundOutput(&noOutput);
        if (state == SoundOutputState::Unavailable) {
            endOutputWait();
            outputFailed(noOutput);
            return;
        }
        if (state == SoundOutputState::Available) {
            awaitingOutput_ = false;
            if (!startOutput(heldPosition_)) {
                endOutputWait();
                playFailed(engine_->errorText());
                return;
            }
        }
    }
    if (!waitsForOutput()) {
        endOutputWait();
        return;
    }
    // The server's own limit, for a stream it has not taken as for a connection.
    if (outputPrompt_.hasLasted(SoundServer::AnswerLimitMs)) {
        endOutputWait();
        outputFailed(soundSystemNoAnswerReason());
        return;
    }
    if (outputPrompt_.givenUp()) {
        endOutputWait();
        stopDevice();
    }
}

// The prompt goes before what follows the wait is said, on every way a wait ends: a box about the
// play opened while it stood would go with it.
void WaveAudioDevice::endOutputWait() {
    outputWait_->stop();
    outputPrompt_.end();
}

// The samples from `fromMs` to `toMs` of the sound as it stands, whole frames; to its last byte
// when `toMs` is its end.
QByteArray WaveAudioDevice::samplesBetween(qint64 fromMs, qint64 toMs) const {
    const WavFormat& format = layout_->format;
    const qint64 total = changed_ ? samples_.size() : layout_->dataLength;
    const qint64 first = qMin(wavMsToBytes(format, fromMs), total);
    const qint64 last = toMs >= length_ ? total : qBound(first, wavMsToBytes(format, toMs), total);
    if (changed_)
        return samples_.mid(first, last - first);
    QFile file(openedPath_);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(layout_->dataOffset + first))
        return {};
    return file.read(last - first);
}

// A paused play has not ended: its notification stays due (the page audio takes an ended play
// for a stopped one and rewinds it).
bool WaveAudioDevice::pauseDevice() {
    if (mode_ == mci::ModePlaying) {
        haltPlay();
        mode_ = mci::ModePaused;
    } else if (mode_ == mci::ModeRecording) {
        recorder_->suspend();
        mode_ = mci::ModePaused;
    }
    return true;
}

bool WaveAudioDevice::stopDevice() {
    if (isRecordingOpen())
        finishRecording();
    if (mode_ == mci::ModePlaying || mode_ == mci::ModePaused)
        interruptPlay();
    mode_ = mci::ModeStopped;
    return true;
}

bool WaveAudioDevice::seekTo(qint64 target) {
    stopDevice();
    heldPosition_ = qBound<qint64>(0, target, length_);
    return true;
}

bool WaveAudioDevice::startRecording(const CommandArguments& arguments) {
    if (isRecordingOpen() && mode_ == mci::ModePaused) {
        recorder_->resume();
        mode_ = mci::ModeRecording;
        return true;
    }
    if (!layout_ || !layout_->format.isPcm() || layout_->format.bytesPerSecond == 0)
        return fail(QStringLiteral("Cannot record into %1: it is not a PCM wave file").arg(fileName()));
    if (mode_ == mci::ModePlaying || mode_ == mci::ModePaused)
        interruptPlay();
    if (isRecordingOpen())
        finishRecording();

    const WavFormat& format = layout_->format;
    const qint64 start = qBound<qint64>(0, arguments.from.value_or(position()), length_);
    const qint64 keptBytes = wavMsToBytes(format, start);
    samples_ = changed_ ? samples_.left(keptBytes) : readDataStart(openedPath_, *layout_, keptBytes);
    QString error;
    if (!recorder_->start(format, inputId_, &error))
        return fail(error);
    changed_ = true;
    engineCurrent_ = false;
    recordStart_ = wavBytesToMs(format, samples_.size());
    recordEnd_ = arguments.to;
    notifyPending_ = arguments.notify;
    mode_ = mci::ModeRecording;
    endTimer_->start();
    checkEnd();
    if (arguments.wait && recordEnd_)
        waitWhile(mci::ModeRecording, *recordEnd_ - recordStart_);
    return true;
}

bool WaveAudioDevice::saveSound() {
    const QString target = resolvePath(fileName());
    if (target.isEmpty())
        return fail(QStringLiteral("No file to save to: \"%1\"").arg(fileName()));
    QByteArray bytes;
    if (changed_ || isRecordingOpen()) {
        const QByteArray samples = currentSamples();
        bytes = canonicalWavHeader(layout_->format, static_cast<quint32>(samples.size())) + samples;
    } else {
        if (QFileInfo(target) == QFileInfo(openedPath_))
            return true;
        QFile source(openedPath_);
        if (!source.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Cannot read %1").arg(openedPath_));
        if (source.size() > MaxCopyBytes)
            return fail(QStringLiteral("%1 is too big to be copied").arg(openedPath_));
        bytes = source.readAll();
    }
    QString error;
    if (!saveFileAtomically(target, bytes, FileAccess::Shared, &error))
        return fail(QStringLiteral("Cannot save %1: %2").arg(fileName(), error));
    return true;
}

void WaveAudioDevice::closeDevice() {
    if (mode_ == mci::ModeNotOpen)
        return;
    if (isRecordingOpen())
        finishRecording();
    if (mode_ == mci::ModePlaying || mode_ == mci::ModePaused)
        interruptPlay();
    endTimer_->stop();
    statusTimer_->stop();
    pcm_->stop();
    engine_->unload();
    playbackCopy_.reset();
    layout_.reset();
    samples_.clear();
    changed_ = false;
    engineCurrent_ = false;
    recordEnd_.reset();
    openedPath_.clear();
    length_ = 0;
    heldPosition_ = 0;
    mode_ = mci::ModeNotOpen;
}

bool WaveAudioDevice::isRecordingOpen() const {
    return recorder_->isRecording();
}

void WaveAudioDevice::haltPlay() {
    heldPosition_ = position();
    endTimer_->stop();
    stopOutput();
}

// A playing or paused play cut short.
void WaveAudioDevice::interruptPlay() {
    if (mode_ == mci::ModePlaying)
        haltPlay();
    if (notifyPending_) {
        notifyPending_ = false;
        notifyDone(mci::NotifyAborted);
    }
}

void WaveAudioDevice::finishPlay() {
    endTimer_->stop();
    stopOutput();
    heldPosition_ = playEnd_;
    mode_ = mci::ModeStopped;
    if (notifyPending_) {
        notifyPending_ = false;
        notifyDone(mci::NotifySuccessful);
    }
}

// The engine lost the sound while it played (it could not open the file again after a stall):
// the play stops where it was, a notified play reports failure, and the next play opens the
// file anew.
void WaveAudioDevice::playFailed(const QString& reason) {
    if (mode_ != mci::ModePlaying)
        return;
    // A server that went away leaves no sound output (unless a sound card serves without it);
    // one that does not answer yet is not waited for.
    QString noOutput;
    if (connectSoundOutput(&noOutput) == SoundOutputState::Available)
        stopFailedPlay(soundLostText(reason), {});
    else
        outputFailed(noOutput);
}

// No sound output heard the play (`why`): its server is gone, or did not answer a play that
// waited for it.
void WaveAudioDevice::outputFailed(const QString& why) {
    stopFailedPlay(noSoundOutputText(why), why);
}

// The play stops where it was, says `text` (for no sound output at all, `noOutput` says why),
// and a notified play reports failure.
void WaveAudioDevice::stopFailedPlay(const QString& text, const QString& noOutput) {
    // The server's own failure of a play it never took comes about when the wait's limit does.
    endOutputWait();
    heldPosition_ = position();
    endTimer_->stop();
    stopOutput();
    mode_ = mci::ModeStopped;
    if (noOutput.isEmpty())
        fail(text);
    else
        failForNoOutput(text, noOutput);
    if (notifyPending_) {
        notifyPending_ = false;
        notifyDone(mci::NotifyFailure);
    }
}

QString WaveAudioDevice::soundLostText(const QString& reason) const {
    return QStringLiteral("Playing %1 stopped: %2").arg(fileName(), reason);
}

QString WaveAudioDevice::noSoundOutputText(const QString& why) const {
    return QStringLiteral("%1 cannot be heard: no sound output is available (%2)").arg(fileName(), why);
}

void WaveAudioDevice::finishRecording() {
    if (notifyPending_) {  // a notified recording cut short before its end point
        notifyPending_ = false;
        notifyDone(mci::NotifyAborted);
    }
    samples_ = currentSamples();
    recorder_->stop();
    endTimer_->stop();
    length_ = wavBytesToMs(layout_->format, samples_.size());
    heldPosition_ = length_;
    recordEnd_.reset();
    mode_ = mci::ModeStopped;
}

// The running play's output lets go of the sound (the server's play ends, the media backend
// pauses where it is).
void WaveAudioDevice::stopOutput() {
    awaitingOutput_ = false;
    if (playsOnPcm_)
        pcm_->stop();
    else
        engine_->pause();
    playsOnPcm_ = false;
}

void WaveAudioDevice::checkEnd() {
    if (mode_ == mci::ModePlaying && !playsOnPcm_ && engine_->position() >= playEnd_) {
        finishPlay();
    } else if (mode_ == mci::ModeRecording && recordEnd_ && length() >= *recordEnd_) {
        const bool notify = std::exchange(notifyPending_, false);
        finishRecording();
        if (notify)
            notifyDone(mci::NotifySuccessful);
    }
}

bool WaveAudioDevice::prepareEngine() {
    if (engineCurrent_)
        return true;
    if (!engine_->isAvailable())
        return false;
    QString source = openedPath_;
    if (changed_) {
        playbackCopy_ =
            std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/courseplayer-XXXXXX.wav"));
        if (!playbackCopy_->open())
            return false;
        playbackCopy_->write(canonicalWavHeader(layout_->format, static_cast<quint32>(samples_.size())));
        playbackCopy_->write(samples_);
        playbackCopy_->flush();
        source = playbackCopy_->fileName();
    }
    engineCurrent_ = engine_->load(source);
    return engineCurrent_;
}

// The sound as it stands: what was kept before the recording started and what it has taken
// in so far (up to its end point), whole sample frames.
QByteArray WaveAudioDevice::currentSamples() const {
    if (!isRecordingOpen())
        return samples_;
    const WavFormat& format = layout_->format;
    QByteArray recorded = recorder_->data();
    qint64 bytes = recorded.size() - recorded.size() % qMax<qint64>(format.blockAlign, 1);
    if (recordEnd_)
        bytes = qMin(bytes, qMax<qint64>(0, wavMsToBytes(format, *recordEnd_ - recordStart_)));
    recorded.truncate(bytes);
    return samples_ + recorded;
}

void WaveAudioDevice::waitWhile(int busyMode, qint64 expectedMs) {
    QPointer<WaveAudioDevice> self(this);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!self || mode_ != busyMode || clock.elapsed() > expectedMs + WaitMarginMs)
            loop.quit();
    });
    poll.start(EndCheckMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (self && mode_ == busyMode) {
        fail(QStringLiteral("%1 did not end in time").arg(fileName()));
        stopDevice();
    }
}

}  // namespace platform
