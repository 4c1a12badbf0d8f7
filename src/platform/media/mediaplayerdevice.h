#pragma once
#include <QPointer>

#include "platform/media/mediaplayercontrol.h"

namespace platform {

class MediaEngine;

// The media player on Qt Multimedia, through the same MediaEngine as the wave-audio device.
// setUrl waits for the file (however long it takes), so openState is 13 (or the file refused)
// once it returns; beginOpening returns at once and the file opens in its own time. What is asked
// while it opens (play, pause, stop, a position) takes effect once it is open.
class MediaPlayerDevice : public MediaPlayerControl {
    Q_OBJECT
public:
    explicit MediaPlayerDevice(QObject* parent = nullptr);
    ~MediaPlayerDevice() override;

    void setUrl(const QString& pathText) override;
    void beginOpening(const QString& pathText) override;
    QString url() const override { return url_; }
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    double duration() const override;
    int openState() const override { return openState_; }
    int playState() const override { return playState_; }

    void setAutoStart(bool autoStart) override { autoStart_ = autoStart; }
    void setVolume(int volume) override;
    int volume() const override { return volume_; }
    void setMute(bool mute) override;
    bool mute() const override { return mute_; }
    void setOutputLevel(double level) override;

    void setVideoOutput(QObject* output) override;
    QSize videoSize() const override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;

    QString errorText() const override { return errorText_; }

private:
    void opened();
    void openFailed(const QString& text);
    void setOpenState(int state);
    void setPlayState(int state);
    void applyVolume();

    MediaEngine* engine_ = nullptr;
    QPointer<QObject> videoOutput_;
    QString url_;
    QString errorText_;
    bool open_ = false;
    int openState_ = wmp::OpenStateUndefined;
    bool playWhenOpen_ = false;  // play was asked while the file opened
    bool autoStart_ = true;
    int playState_ = wmp::PlayStateUndefined;
    qint64 heldPosition_ = 0;  // ms, while not playing
    bool playedOut_ = false;   // the engine has played the media to its end since it opened it
    int volume_ = 100;
    bool mute_ = false;
    double outputLevel_ = 1.0;
};

}  // namespace platform
