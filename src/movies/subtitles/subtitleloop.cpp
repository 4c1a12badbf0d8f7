/*
 * Turns a player's position into instructions for a window, one tick at a time. Each tick checks
 * the stop point, then, while the film plays, works out the slider, the time and the subtitle
 * line, and last advances the band animation. The loop remembers which line's caption is on show,
 * so the caption callback runs only when the line found differs from it.
 */
#include "movies/subtitles/subtitleloop.h"

#include <cmath>

#include "coursedata/text/timetext.h"

namespace movies {

// A line from 1000 to 2000 with a delay of 500 shows at positions above 1500 and below 2500. The
// search starts at 1 because 0 is the answer for no line.
int findSubtitleLine(const coursedata::SubtitleList& lines, double positionMs, double delayMs) {
    for (int i = 1; i <= lines.lastIndex(); ++i) {
        const coursedata::SubtitleLine& line = lines.at(i);
        if (positionMs > line.start + delayMs && line.end + delayMs > positionMs)
            return i;
    }
    return 0;
}

int BandCounter::step() {
    // The step may overshoot by one and is then pulled back: 7 goes to 8, returns to 7 and turns
    // downwards, which is why the end frames come twice.
    frame_ += up_ ? 1 : -1;
    if (frame_ > 7) {
        frame_ = 7;
        up_ = false;
    } else if (frame_ < 1) {
        frame_ = 1;
        up_ = true;
    }
    return frame_;
}

SubtitleLoop::SubtitleLoop(const coursedata::SubtitleList& lines, SubtitleLoopOptions options,
                           std::function<QString(int line)> captionOf)
    : lines_(lines), options_(options), captionOf_(std::move(captionOf)) {
}

SubtitleTick SubtitleLoop::tick(bool playing, double positionSeconds, double delayMs, bool sliderHeld) {
    SubtitleTick tick;
    tick.playing = playing;
    // The stop point is looked at whether the film plays or not.
    if (stopPosition_ > 0 && positionSeconds * 1000.0 > stopPosition_) {
        tick.stopPointReached = true;
        stopPosition_ = 0;
    }
    if (playing) {
        const double positionMs = positionSeconds * 1000.0;
        tick.positionMs = static_cast<qint32>(std::llround(positionMs));
        tick.sliderSeconds = static_cast<int>(positionSeconds);
        tick.moveSlider = !sliderHeld;
        if (options_.productLine)
            tick.timeText = coursedata::formatMilliseconds(tick.positionMs);
        if (options_.subtitles) {
            tick.searched = true;
            tick.line = findSubtitleLine(lines_, positionMs, delayMs);
            // The unknown value -1 equals no search result, so after a language change even a tick
            // that finds no line reports a change, with an empty caption.
            if (tick.line != shownLine_) {
                tick.captionChanged = true;
                tick.caption = tick.line == 0 ? QString() : captionOf_(tick.line);
                shownLine_ = tick.line;
            }
            // The current line keeps the last line found through the gaps between lines, whereas
            // the shown line drops to 0 there.
            if (tick.line != 0)
                currentLine_ = tick.line;
        }
    }
    // The counter advances on every tick, also while the film is paused or the band is not shown.
    const int frame = band_.step();
    if (options_.bandFrames)
        tick.bandFrame = frame;
    return tick;
}

}  // namespace movies
