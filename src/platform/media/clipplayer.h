#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

class WaveAudio;

// The program's one clip player (`FormMain.PlayaFile`): plays a wave file, or the part
// `audioFrom` to `audioTo` (ms) of it when both are above 0, on a wave-audio device of its
// own, with the hourglass pointer meanwhile. With `waitFlag` the call returns when the clip
// has ended and the device is closed; without it the clip plays on while the caller
// continues. Role play, the sentence and pronunciation windows, the script-line menu and the
// dictionary's word sounds all play through it, from whichever window, so that no clip is
// silent whichever player serves the page audio.
class ClipPlayer : public QObject {
    Q_OBJECT
public:
    // Plays on `device` (a wave-audio device on Qt Multimedia in the program; tests hand in
    // their own).
    explicit ClipPlayer(std::unique_ptr<WaveAudio> device, QObject* parent = nullptr);
    ~ClipPlayer() override;

    // True when the clip started playing.
    bool playaFile(const QString& fileName, qint64 audioFrom, qint64 audioTo, bool waitFlag);
    // Plays the part `fromMs` to `toMs` of the file, from its start too (0), and returns when it
    // has played (the workbench listens to script lines so); false when it could not be played.
    bool playPart(const QString& fileName, qint64 fromMs, qint64 toMs);
    // Ends a clip that plays on (a stop of the running role play).
    void stop();
    // Releases the file (the page window's sound windows unload).
    void close();
    // The program's output level, 0.0 to 1.0.
    void setOutputLevel(double level);

    WaveAudio& device() { return *device_; }

signals:
    // A clip has been played (or could not be): the file, its range, whether it played.
    void clipPlayed(const QString& fileName, qint64 audioFrom, qint64 audioTo, bool played);

private:
    struct Range {
        qint64 from;
        qint64 to;
    };
    bool play(const QString& fileName, std::optional<Range> range, bool waitFlag);

    std::unique_ptr<WaveAudio> device_;
};

}  // namespace platform
