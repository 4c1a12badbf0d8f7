#pragma once
#include <QObject>
#include <QString>

#include "movies/player/filmopening.h"

namespace platform {
class MediaPlayerControl;
}

namespace movies {

struct MoviePlayerControls;

// The film on the movie player's media-player control and the controls that drive it: the
// audio buttons (play, pause, stop), the position slider, the volume slider, the seeks of the
// tool buttons and keys, and the subtitle loop's timer, which runs while the film plays.
class MoviePlayback : public QObject {
    Q_OBJECT
public:
    MoviePlayback(platform::MediaPlayerControl& player, MoviePlayerControls& controls,
                  QObject* parent = nullptr);

    // Starts opening the film and returns: `opened` follows once it is open (the position
    // slider then reaches its length), `openFailed` when it is missing, damaged or cannot be
    // decoded, each at once where the control opens at once. A slow film is no failure: it
    // opens when it is there.
    void beginOpening(const QString& moviePath);
    bool isOpen() const { return open_; }
    bool isOpening() const { return opening_.isOpening(); }
    // Why the film did not open, as the media control gives it.
    QString errorText() const;

    // `MyAudioButtons_Click`: acts only after a left press on them (or a left button recorded
    // for them).
    void audioButtonsClick(int index);
    // Shows the audio button `pressed` down, the others up.
    void showAudioState(int pressed);
    Qt::MouseButton lastMouseButton() const { return lastMouseButton_; }
    void setLastMouseButton(Qt::MouseButton button) { lastMouseButton_ = button; }
    // The position slider is held: the loop leaves it where the learner holds it.
    bool sliderHeld() const { return sliderHeld_; }

    // The position moved by `seconds` ("n", "b", the tool buttons without lines); the slider
    // follows.
    void seekBy(double seconds);
    // Seeks to `seconds` and, when the film is not playing, plays and pauses it so that its
    // frame shows.
    void showFrameAt(double seconds);
    // The film reached its end: the position and the duration are both above 0 and the
    // position is at least the duration's whole seconds.
    bool atEnd() const;

signals:
    void opened();
    void openFailed(const QString& reason);

private:
    void filmOpened();
    void playStateChanged(int state);
    void sliderPressed();
    void sliderReleased();
    void sliderChanged();

    platform::MediaPlayerControl& player_;
    MoviePlayerControls& c_;
    FilmOpening opening_;
    bool open_ = false;
    bool sliderHeld_ = false;
    bool inStop_ = false;
    Qt::MouseButton lastMouseButton_ = Qt::NoButton;
};

}  // namespace movies
