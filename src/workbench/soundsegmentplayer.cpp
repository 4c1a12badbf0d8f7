/*
 * Plays one segment of a sound and blocks its caller without freezing the window. The player works
 * asynchronously, so each stage, first loading and then playing, is awaited in a local event loop
 * that ends on a condition, an error or a timeout.
 */
#include "workbench/soundsegmentplayer.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include "workbench/logging.h"

namespace workbench {
namespace {

constexpr int LoadTimeoutMs = 5000;
constexpr int PlaySlackMs = 3000;  // beyond the segment's own length, before giving up

// Runs the loop until `done` says so or the time is up; true when `done` said so.
template <typename Done>
bool waitFor(QMediaPlayer& player, int timeoutMs, Done done) {
    // The state may be reached already, in which case no further signal might come to end the
    // loop.
    if (done())
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the context object of these connections, so they end with it and the lambda's
    // references never outlive this call.
    auto check = [&] {
        if (done())
            loop.quit();
    };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, check);
    QObject::connect(&player, &QMediaPlayer::positionChanged, &loop, check);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    loop.exec();
    // Asked once more, because a timeout or an error also ends the loop.
    return done();
}

}  // namespace

bool playSoundSegment(const QString& nativePath, qint64 fromMs, qint64 toMs) {
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    player.setSource(QUrl::fromLocalFile(nativePath));
    const bool loaded = waitFor(player, LoadTimeoutMs, [&player] {
        const auto status = player.mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia;
    });
    if (!loaded || player.mediaStatus() == QMediaPlayer::InvalidMedia ||
        player.error() != QMediaPlayer::NoError) {
        qCWarning(lcWorkbench) << "cannot load the sound" << nativePath << player.errorString();
        return false;
    }
    player.setPosition(fromMs);
    player.play();
    const qint64 length = qMax<qint64>(0, toMs - fromMs);
    // A segment from 2000 to 5000 ms waits at most 3000 + 3000 = 6000 ms, and no wait exceeds
    // 600000 ms. The result is not used: after the wait only a player error counts as failure.
    waitFor(player, static_cast<int>(qMin<qint64>(length + PlaySlackMs, 600000)), [&player, toMs] {
        return player.position() >= toMs || player.mediaStatus() == QMediaPlayer::EndOfMedia ||
               player.error() != QMediaPlayer::NoError;
    });
    player.stop();
    if (player.error() != QMediaPlayer::NoError) {
        qCWarning(lcWorkbench) << "cannot play the sound" << nativePath << player.errorString();
        return false;
    }
    return true;
}

}  // namespace workbench
