/*
 * Plays a sound file, or a stretch of it, on a wave device owned elsewhere, and reports the
 * outcome by return value and signal.
 */
#include "player/audio/clipplayer.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/media/waveaudio.h"
#include "player/logging.h"

namespace player {

ClipPlayer::ClipPlayer(platform::WaveAudio& device, QObject* parent) : QObject(parent), device_(device) {
}

bool ClipPlayer::playaFile(const QString& fileName, qint64 audioFrom, qint64 audioTo, bool waitFlag) {
    // Override cursors stack, so each path must reach the restore below; failures therefore fall
    // through instead of returning early.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    device_.setNotify(false);
    device_.setShareable(false);
    device_.setDeviceType(QStringLiteral("WaveAudio"));
    device_.setFileName(fileName);
    bool played = device_.open();
    if (played) {
        if (audioFrom > 0 && audioTo > 0) {
            device_.setFrom(audioFrom);
            device_.setTo(audioTo);
        }
        device_.setWait(waitFlag);
        played = device_.play();
        // Without waiting, the device stays open so that the play can go on after this call.
        if (waitFlag)
            device_.close();
    }
    if (!played)
        qCInfo(lcPlayer).noquote() << "Clip not played:" << fileName << device_.lastError();
    QGuiApplication::restoreOverrideCursor();
    // Emitted for failed clips too, with `played` false.
    emit clipPlayed(fileName, audioFrom, audioTo, played);
    return played;
}

void ClipPlayer::stop() {
    device_.stop();
}

}  // namespace player
