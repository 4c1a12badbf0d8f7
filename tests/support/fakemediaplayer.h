/*
 * Imitates a player as a small state machine that a test drives by hand: opening a film moves it
 * to ready and, with auto start on, to playing. State changes go through one setter that signals
 * real changes only, so listeners get the sequence without media or a clock. The position moves
 * only when the test, a seek, a stop, a close or the end of the film sets it. While nothing is
 * open, the position, duration and picture size read as zero or empty, whatever the test has put
 * in the fields.
 */
#pragma once
#include <QStringList>

#include "platform/media/mediaplayercontrol.h"

namespace testsupport {

// A media-player control that plays nothing: a test sets the film's length, picture size and
// the position, and sees every command in `calls`. A path named in `refused` does not open,
// and the control's error text is then `refusal`.
class FakeMediaPlayer : public platform::MediaPlayerControl {
public:
    double length = 10.0;  // seconds
    QSize picture{320, 240};
    double position = 0.0;  // seconds; the test moves it
    QStringList refused;
    QString refusal;
    QStringList calls;

    void setUrl(const QString& pathText) override {
        calls.append("setUrl " + pathText);
        // Closes the previous film first: position back to 0 and, if a film was in some other
        // state, a change to undefined. Listeners to that change still read the old url.
        close();
        url_ = pathText;
        error_.clear();
        // A refused path stays readable through url() but leaves the control closed, with no ready
        // state and no picture size signalled. An empty path ends the same way.
        if (refused.contains(pathText))
            error_ = refusal;
        if (pathText.isEmpty() || refused.contains(pathText))
            return;
        // Set before the signals, so a listener that asks for the duration or picture size on
        // "ready" gets the film's values.
        open_ = true;
        setState(platform::wmp::PlayStateReady);
        emit videoSizeChanged(picture);
        // Goes through play(), so opening "a.mp4" with auto start on leaves two entries, "setUrl
        // a.mp4" and "play", and the states ready, then playing.
        if (autoStart_)
            play();
    }
    QString url() const override { return url_; }
    void play() override {
        calls.append("play");
        if (open_)
            setState(platform::wmp::PlayStatePlaying);
    }
    void pause() override {
        calls.append("pause");
        // Pausing a film that is ready, stopped or ended is noted but changes nothing.
        if (state_ == platform::wmp::PlayStatePlaying)
            setState(platform::wmp::PlayStatePaused);
    }
    void stop() override {
        calls.append("stop");
        if (!open_)
            return;
        // Rewound before the state changes, so a listener to "stopped" already reads position 0.
        position = 0;
        setState(platform::wmp::PlayStateStopped);
    }
    // Adds nothing to `calls`, so the close inside setUrl does not show up as a command of its
    // own.
    void close() override {
        open_ = false;
        position = 0;
        setState(platform::wmp::PlayStateUndefined);
    }
    double currentPosition() const override { return open_ ? position : 0.0; }
    void setCurrentPosition(double seconds) override {
        // The entry keeps the value asked for while the position is clamped: with length 10, a
        // seek to 12.5 is noted as "seek 12.5" and lands on 10. With nothing open it is noted and
        // the position stays.
        calls.append(QStringLiteral("seek %1").arg(seconds));
        if (open_)
            position = qBound(0.0, seconds, length);
    }
    double duration() const override { return open_ ? length : 0.0; }
    int openState() const override { return open_ ? platform::wmp::OpenStateMediaOpen : 0; }
    int playState() const override { return state_; }
    void setAutoStart(bool on) override { autoStart_ = on; }
    void setVolume(int v) override { volume_ = v; }
    int volume() const override { return volume_; }
    void setMute(bool on) override { mute_ = on; }
    bool mute() const override { return mute_; }
    void setOutputLevel(double) override {}
    void setVideoOutput(QObject*) override {}
    QSize videoSize() const override { return open_ ? picture : QSize(); }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }

    // The film plays to its end.
    void reachEnd() {
        // Needs an open film to be meaningful: the state changes either way, but currentPosition()
        // reads 0 while closed.
        position = length;
        setState(platform::wmp::PlayStateMediaEnded);
    }

    QString errorText() const override { return error_; }

private:
    void setState(int state) {
        if (state == state_)
            return;
        // Stored before the signal, so a listener that calls playState() sees the new state. A
        // repeated command, such as play while playing, raises no second signal.
        state_ = state;
        emit playStateChange(state);
    }

    QString url_;
    QString error_;
    bool open_ = false;
    bool autoStart_ = true;
    int state_ = platform::wmp::PlayStateUndefined;
    int volume_ = 100;
    bool mute_ = false;
    bool fullScreen_ = false;
};

}  // namespace testsupport
