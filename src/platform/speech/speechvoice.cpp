/*
 * Speaks a text by synthesising samples, writing them to a temporary WAV file and having a media
 * player play it. The player's end, its failure and stop() all lead to end(), which clears
 * speaking_ and emits finished. Starting a speech stops the one before it, so the two never
 * overlap.
 */
#include "platform/speech/speechvoice.h"

#include <QDir>
#include <QTemporaryFile>

#include "platform/logging.h"
#include "platform/media/mediamodule.h"
#include "platform/media/mediawarmup.h"
#include "platform/media/wavformat.h"

namespace platform {

SpeechVoice::SpeechVoice(QObject* parent) : QObject(parent) {
    waitForMediaWarmUp();
    QString error;
    MediaModule* media = programMedia(error);
    if (media == nullptr)
        return;  // speak() says so
    MediaPlayerPort::Listener listener;
    listener.statusChanged = [this](MediaPlayerPort::Status status) {
        if (status == MediaPlayerPort::Status::Ended || status == MediaPlayerPort::Status::Invalid)
            end();
    };
    listener.failed = [this](const QString& text) {
        qCWarning(lcPlatform) << "the agent's speech cannot be played:" << text;
        end();
    };
    player_ = media->makePlayer(std::move(listener));
}

SpeechVoice::~SpeechVoice() {
    // Members are destroyed in reverse order, file_ before player_, so playback is stopped while
    // its file still exists.
    if (player_)
        player_->stop();
}

bool SpeechVoice::speak(const QString& text) {
    stop();
    if (!player_) {
        QString error;
        // Asked again for the reason, which the constructor did not keep.
        programMedia(error);
        qCWarning(lcPlatform).noquote() << "the agent's speech cannot be played: the media module is not available:"
                                        << error;
        return false;
    }
    const SynthesizedSpeech speech = synthesizeSpeech(text);
    if (speech.samples.empty() || speech.sampleRate <= 0)
        return false;
    // Replacing file_ also deletes the earlier speech's file from the disk.
    file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/agent-speech-XXXXXX.wav"));
    if (!file_->open()) {
        qCWarning(lcPlatform) << "the agent's speech has no file to play from";
        file_.reset();
        return false;
    }
    // The size is in bytes: 100 samples make 200.
    const QByteArray pcm(reinterpret_cast<const char*>(speech.samples.data()),
                         qsizetype(speech.samples.size() * sizeof(qint16)));
    file_->write(canonicalWavHeader(WavFormat::pcm(quint32(speech.sampleRate), 1, 16), quint32(pcm.size())));
    file_->write(pcm);
    // The player opens the file by name, so the buffered bytes must have left this object first.
    file_->flush();
    // Set before the player is touched, so that a failure reported from within setSource or play
    // still emits finished.
    speaking_ = true;
    player_->setSource(file_->fileName());
    player_->play();
    return true;
}

void SpeechVoice::stop() {
    if (!speaking_)
        return;
    player_->stop();
    end();
}

void SpeechVoice::end() {
    // The flag is cleared before the signal: a second report does nothing, and a slot may call
    // speak() again.
    if (!std::exchange(speaking_, false))
        return;
    emit finished();
}

}  // namespace platform
