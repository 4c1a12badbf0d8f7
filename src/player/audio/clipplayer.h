#pragma once
#include <QObject>
#include <QString>

namespace platform {
class WaveAudio;
}

namespace player {

// `FormMain.PlayaFile`: plays a wave file, or the part `audioFrom` to `audioTo` (ms) of it
// when both are above 0, on the MCI control `MMControlRecord`, with the hourglass pointer
// meanwhile. With `waitFlag` the call returns when the clip has ended and the device is closed;
// without it the clip plays on while the caller continues. Role play, the sentence window, the
// role-play test and the script-line menu play through it. It always plays on the wave-audio
// device, whichever player serves the page audio, so that no clip is silent.
class ClipPlayer : public QObject {
    Q_OBJECT
public:
    explicit ClipPlayer(platform::WaveAudio& device, QObject* parent = nullptr);

    // True when the clip started playing.
    bool playaFile(const QString& fileName, qint64 audioFrom, qint64 audioTo, bool waitFlag);
    // Ends a clip that plays on (a stop of the running role play).
    void stop();

signals:
    // A clip has been played (or could not be): the file, its range, whether it played.
    void clipPlayed(const QString& fileName, qint64 audioFrom, qint64 audioTo, bool played);

private:
    platform::WaveAudio& device_;
};

}  // namespace player
