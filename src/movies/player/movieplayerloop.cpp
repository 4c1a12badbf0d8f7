/*
 * Runs the work of one timer tick of the movie player. The player's state and position go to the
 * SubtitleLoop, the role-play hooks may act on what it finds, and the result is then put on the
 * controls. The order matters: the stop point comes first, then the film's end, the found line,
 * the sound and, last, the display. The loop holds its partners by reference, so they must outlive
 * it.
 */
#include "movies/player/movieplayerloop.h"

#include <QLabel>

#include "movies/player/movieauthortools.h"
#include "movies/player/moviecaptions.h"
#include "movies/player/movieplayback.h"
#include "movies/player/movieplayercontrols.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/subtitles/subtitleloop.h"
#include "platform/media/mediaplayercontrol.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/picturewidget.h"

namespace movies {

MoviePlayerLoop::MoviePlayerLoop(MoviePlayerWindow& window, SubtitleLoop& lines, MoviePlayback& playback,
                                 MovieCaptions& captions, MoviePlayerLayout& layout,
                                 const MovieRolePlayHooks& hooks)
    : window_(window),
      lines_(lines),
      playback_(playback),
      captions_(captions),
      layout_(layout),
      hooks_(hooks) {
}

void MoviePlayerLoop::tick() {
    MovieAuthorTools* author = window_.authorTools();
    // A dropped tick is not made up later; the next one works from the player's position at that
    // time.
    if (!window_.notSaving() || window_.isUnloaded() || inTick_ || (author && !author->updateOn()))
        return;
    inTick_ = true;
    platform::MediaPlayerControl& player = window_.player();
    const bool playing = player.playState() == platform::wmp::PlayStatePlaying;
    const SubtitleTick tick = lines_.tick(playing, player.currentPosition(), author ? author->delayMs() : 0.0,
                                          playback_.sliderHeld());
    if (tick.stopPointReached)
        pauseAtStopPoint();
    if (hooks_.rolePlayOn && hooks_.stopRolePlay && hooks_.rolePlayOn() && playback_.atEnd())
        hooks_.stopRolePlay();
    // A film paused at its stop point hands no line over in that tick.
    bool roleLineHandled = false;
    if (tick.line != 0 && hooks_.handleLine && !tick.stopPointReached) {
        roleLineHandled = hooks_.handleLine(tick.line);
        // The hook can run a modal window, and the film's window may be unloaded by the time it
        // returns. Nothing more is shown then, but the guard is still released.
        if (window_.isUnloaded()) {
            inTick_ = false;
            return;
        }
    }
    if (tick.searched && hooks_.soundAfterLine && !tick.stopPointReached)
        hooks_.soundAfterLine(tick.line != 0 ? tick.line : window_.subtitles().lastIndex() + 1,
                              roleLineHandled);
    show(tick);
    inTick_ = false;
}

void MoviePlayerLoop::pauseAtStopPoint() {
    platform::MediaPlayerControl& player = window_.player();
    player.pause();
    // Lifting the mute here keeps the film from staying silent when it is played on after the stop
    // point.
    player.setMute(false);
    if (hooks_.stopPointReached)
        hooks_.stopPointReached();
}

void MoviePlayerLoop::show(const SubtitleTick& tick) {
    MoviePlayerControls& c = window_.controls();
    MovieAuthorTools* author = window_.authorTools();
    if (tick.playing) {
        if (author)
            author->setPosition(tick.positionMs);
        if (tick.moveSlider)
            c.hScrollMovie->setValue(
                qBound(c.hScrollMovie->min(), tick.sliderSeconds, c.hScrollMovie->max()));
        if (window_.skinKind() == MovieSkinKind::ProductLine) {
            c.labelTimer->setText(tick.timeText);
            c.labelTimer->adjustSize();
        }
    }
    if (tick.line != 0 && author)
        author->showLine(tick.line);
    if (tick.captionChanged)
        captions_.setText(tick.caption);
    const std::vector<QImage>& frames = layout_.bandFrames();
    // Band frames count from 1, so frame 3 is frames[2]; 0, or a number past the loaded pictures,
    // leaves the last frame standing.
    if (tick.bandFrame != 0 && tick.bandFrame <= static_cast<int>(frames.size())) {
        const QImage& frame = frames[static_cast<std::size_t>(tick.bandFrame - 1)];
        c.pictureBandEffect->setPicture(frame);
        c.pictureBandEffect->resize(frame.size());
        // Kept even while band painting is off, since the window's paintEvent draws this image and
        // not the control's picture.
        bandFrame_ = frame;
        if (!layout_.bandPaintingOff())
            window_.update(QRect(moviegeometry::BandOnWindow, frame.size()));
    }
}

}  // namespace movies
