/*
 * Plays clips one at a time on a single wave-audio device, which each play sets up anew. Both
 * public play calls go through play() and then emit clipPlayed, whether or not it worked.
 */
#include "platform/media/clipplayer.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/logging.h"
#include "platform/media/waveaudio.h"

namespace platform {

ClipPlayer::ClipPlayer(std::unique_ptr<WaveAudio> device, QObject* parent)
    : QObject(parent), device_(std::move(device)) {
    device_->setDeviceType(QStringLiteral("WaveAudio"));
}

// Defined here, where WaveAudio is a complete type, as the unique_ptr needs to delete it.
ClipPlayer::~ClipPlayer() = default;

bool ClipPlayer::playaFile(const QString& fileName, qint64 audioFrom, qint64 audioTo, bool waitFlag) {
    std::optional<Range> range;
    // A start of 0 means the whole file here: 0 to 5000 plays all of it, while playPart plays just
    // those five seconds.
    if (audioFrom > 0 && audioTo > 0)
        range = Range{audioFrom, audioTo};
    const bool played = play(fileName, range, waitFlag);
    emit clipPlayed(fileName, audioFrom, audioTo, played);
    return played;
}

bool ClipPlayer::playPart(const QString& fileName, qint64 fromMs, qint64 toMs) {
    const bool played = play(fileName, Range{fromMs, toMs}, true);
    emit clipPlayed(fileName, fromMs, toMs, played);
    return played;
}

bool ClipPlayer::play(const QString& fileName, std::optional<Range> range, bool waitFlag) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    device_->setNotify(false);
    device_->setShareable(false);
    device_->setDeviceType(QStringLiteral("WaveAudio"));
    device_->setFileName(fileName);
    bool played = device_->open();
    if (played) {
        if (range) {
            device_->setFrom(range->from);
            device_->setTo(range->to);
        }
        device_->setWait(waitFlag);
        played = device_->play();
        // Without waitFlag the device stays open, since the clip may still be playing.
        if (waitFlag)
            device_->close();
    }
    if (!played)
        qCInfo(lcPlatform).noquote() << "Clip not played:" << fileName << device_->lastError();
    // Override cursors stack, so each play must reach this line once.
    QGuiApplication::restoreOverrideCursor();
    return played;
}

void ClipPlayer::stop() {
    device_->stop();
}

void ClipPlayer::close() {
    device_->close();
}

void ClipPlayer::setOutputLevel(double level) {
    device_->setOutputLevel(level);
}

}  // namespace platform
