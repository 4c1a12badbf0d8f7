#include "platform/speech/speechvoice.h"

#include <QAudioOutput>
#include <QDir>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QUrl>

#include "platform/logging.h"
#include "platform/media/mediawarmup.h"
#include "platform/media/wavformat.h"

namespace platform {

SpeechVoice::SpeechVoice(QObject* parent) : QObject(parent) {
    waitForMediaWarmUp();
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            end();
    });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (error != QMediaPlayer::NoError) {
                    qCWarning(lcPlatform) << "the agent's speech cannot be played:" << text;
                    end();
                }
            });
}

SpeechVoice::~SpeechVoice() {
    player_->stop();
}

bool SpeechVoice::speak(const QString& text) {
    stop();
    const SynthesizedSpeech speech = synthesizeSpeech(text);
    if (speech.samples.empty() || speech.sampleRate <= 0)
        return false;
    file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/agent-speech-XXXXXX.wav"));
    if (!file_->open()) {
        qCWarning(lcPlatform) << "the agent's speech has no file to play from";
        file_.reset();
        return false;
    }
    const QByteArray pcm(reinterpret_cast<const char*>(speech.samples.data()),
                         qsizetype(speech.samples.size() * sizeof(qint16)));
    file_->write(canonicalWavHeader(WavFormat::pcm(quint32(speech.sampleRate), 1, 16), quint32(pcm.size())));
    file_->write(pcm);
    file_->flush();
    speaking_ = true;
    player_->setSource(QUrl::fromLocalFile(file_->fileName()));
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
    if (!std::exchange(speaking_, false))
        return;
    emit finished();
}

}  // namespace platform
