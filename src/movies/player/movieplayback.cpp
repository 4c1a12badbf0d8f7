/*
 * Keeps the media control, the audio buttons, the two sliders and the loop's timer in agreement.
 * Opening runs through `FilmOpening`, whose success sets the slider's range before `open_` lets
 * slider changes seek. Button clicks, the release of the slider and the end of the film all go
 * through `audioButtonsClick`, which acts on the film and then shows the matching button down.
 * While that method stops the film, `inStop_` keeps the signals this causes from starting another
 * stop or a seek.
 */
#include "movies/player/movieplayback.h"

#include <QTimer>
#include <cmath>

#include "movies/player/movieplayercontrols.h"
#include "platform/media/mediaplayercontrol.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"

namespace movies {

namespace wmp = platform::wmp;

MoviePlayback::MoviePlayback(platform::MediaPlayerControl& player, MoviePlayerControls& controls,
                             QObject* parent)
    : QObject(parent), player_(player), c_(controls), opening_(player) {
    connect(c_.hScrollMovie, &skins::NewHScrollBar::mouseDown, this, &MoviePlayback::sliderPressed);
    connect(c_.hScrollMovie, &skins::NewHScrollBar::mouseUp, this, &MoviePlayback::sliderReleased);
    connect(c_.hScrollMovie, &skins::PictureScrollBar::change, this, &MoviePlayback::sliderChanged);
    connect(c_.hScrollShuttle, &skins::PictureScrollBar::change, this,
            [this] { player_.setVolume(c_.hScrollShuttle->value()); });
    connect(&player_, &platform::MediaPlayerControl::playStateChange, this, &MoviePlayback::playStateChanged);
    connect(&opening_, &FilmOpening::opened, this, &MoviePlayback::filmOpened);
    connect(&opening_, &FilmOpening::refused, this, &MoviePlayback::openFailed);
}

void MoviePlayback::beginOpening(const QString& moviePath) {
    opening_.begin(moviePath);
}

void MoviePlayback::filmOpened() {
    // Whole seconds, at least 1: a film of 95.8 s gives 95, and one of 0.6 s gives 1 instead of 0.
    // On the first opening `open_` is still false here, so a change signal from the new range
    // cannot seek.
    c_.hScrollMovie->setMax(qMax(1, static_cast<int>(player_.duration())));
    open_ = true;
    emit opened();
}

QString MoviePlayback::errorText() const {
    return player_.errorText();
}

void MoviePlayback::audioButtonsClick(int index) {
    // The recorded button starts as `NoButton`, so nothing happens until a left button is noted.
    // `sliderReleased` and `playStateChanged` note one themselves before they call.
    if (lastMouseButton_ != Qt::LeftButton)
        return;
    for (skins::Button* button : c_.myAudioButtons)
        button->setValue(0);
    int pressed = index;
    switch (index) {
        case 0:
            player_.play();
            c_.timerMovie->start();
            break;
        case 1:
            // Pause depends on the state: a stopped film stays stopped and shows Stop down, a
            // playing one pauses, and in another state, such as paused, it plays on and shows Play
            // down.
            if (player_.playState() == wmp::PlayStateStopped) {
                pressed = 2;
            } else if (player_.playState() == wmp::PlayStatePlaying) {
                player_.pause();
                c_.timerMovie->stop();
            } else {
                player_.play();
                c_.timerMovie->start();
                pressed = 0;
            }
            break;
        case 2:
            // Set before `stop()`, because a state change reported during the stop would otherwise
            // come back here through `playStateChanged`.
            inStop_ = true;
            player_.stop();
            player_.setCurrentPosition(0);
            c_.hScrollMovie->setValue(c_.hScrollMovie->min());
            c_.timerMovie->stop();
            inStop_ = false;
            break;
        default: return;
    }
    showAudioState(pressed);
}

void MoviePlayback::showAudioState(int pressed) {
    for (int i = 0; i < 3; ++i)
        c_.myAudioButtons[static_cast<std::size_t>(i)]->setValue(i == pressed ? 1 : 0);
}

void MoviePlayback::playStateChanged(int state) {
    if (state == wmp::PlayStatePlaying) {
        c_.timerMovie->start();
    } else if ((state == wmp::PlayStateStopped || state == wmp::PlayStateMediaEnded) && !inStop_) {
        c_.timerMovie->stop();
        lastMouseButton_ = Qt::LeftButton;
        audioButtonsClick(2);
        if (player_.fullScreen())
            player_.setFullScreen(false);
    }
}

void MoviePlayback::sliderPressed() {
    sliderHeld_ = true;
    // Pausing also lets the drag seek, as `sliderChanged` ignores changes while the film plays.
    player_.pause();
    player_.setCurrentPosition(c_.hScrollMovie->value());
}

void MoviePlayback::sliderReleased() {
    sliderHeld_ = false;
    lastMouseButton_ = Qt::LeftButton;
    // Letting go plays the film, even if it was paused before the slider was pressed.
    audioButtonsClick(0);
}

// The stop rewinds to the start and shows it with the slider at its minimum (1 s): that change
// is no place to play from, or the next play would start a second into the film.
void MoviePlayback::sliderChanged() {
    if (open_ && !inStop_ && player_.playState() != wmp::PlayStatePlaying)
        player_.setCurrentPosition(c_.hScrollMovie->value());
}

void MoviePlayback::seekBy(double seconds) {
    // Held at 0 from below: 5 s back from 3.5 gives 0, and the slider then goes to its minimum.
    const double position = qMax(0.0, player_.currentPosition() + seconds);
    player_.setCurrentPosition(position);
    c_.hScrollMovie->setValue(
        qBound(c_.hScrollMovie->min(), static_cast<int>(position), c_.hScrollMovie->max()));
}

void MoviePlayback::showFrameAt(double seconds) {
    player_.setCurrentPosition(seconds);
    if (player_.playState() != wmp::PlayStatePlaying) {
        player_.play();
        player_.pause();
    }
}

bool MoviePlayback::atEnd() const {
    const double position = player_.currentPosition();
    const double duration = player_.duration();
    // With a duration of 95.8 s, 95.0 already counts as the end. The tests against 0 keep a film
    // rewound to the start, or one with no duration, from counting.
    return position > 0 && duration > 0 && position >= std::floor(duration);
}

}  // namespace movies
