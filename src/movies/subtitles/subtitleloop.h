#pragma once
#include <QString>
#include <functional>

#include "coursedata/subtitles/subtitleline.h"

namespace movies {

// The line on show at a position (ms) with the author's delay added to every line's times: the
// first entry from 1 with position > start + delay and end + delay > position; 0 for none. A
// position exactly at a line's start or end does not show it; of two overlapping lines the
// earlier entry wins.
int findSubtitleLine(const coursedata::SubtitleList& lines, double positionMs, double delayMs);

// The band animation's frame counter: 1 up to 7, 7 down to 1, and again, each frame twice at
// the turns. It starts before frame 1, going down, so that its first step gives 1.
class BandCounter {
public:
    int step();
    int frame() const { return frame_; }

private:
    int frame_ = 0;
    bool up_ = false;
};

// How the loop runs in the window's skin and course generation.
struct SubtitleLoopOptions {
    bool subtitles = true;     // course generation 2: lines are looked up
    bool productLine = false;  // the time label is shown
    bool bandFrames = false;   // the default skin shows the band animation
};

// What one tick asks of the window.
struct SubtitleTick {
    bool playing = false;
    qint32 positionMs = 0;    // `TextPos`: the position rounded to a millisecond
    int sliderSeconds = 0;    // the position slider's value, when `moveSlider`
    bool moveSlider = false;  // not while the learner holds the slider
    QString timeText;         // product line: `LabelTimer`
    bool searched = false;    // lines were looked up
    int line = 0;             // the line on show; 0 none
    bool captionChanged = false;
    QString caption;    // the caption label's new text, when `captionChanged`
    int bandFrame = 0;  // the band frame to show; 0 none
    bool stopPointReached = false;  // the film passed `StopPosition`: pause it (the stop is reset)
};

// The older movie player's subtitle loop (`TimerMovie_Timer`) as a plain object the window
// drives on the player's position: it finds the line of the position and tells the window what
// to show. The caption is made again only when the line or the language changes, not on every
// tick. A tick never waits for anything. The stop point is the newer player's: the older one
// never sets it.
class SubtitleLoop {
public:
    // `captionOf(line)`: the caption text of a line in the language chosen now.
    SubtitleLoop(const coursedata::SubtitleList& lines, SubtitleLoopOptions options,
                 std::function<QString(int line)> captionOf);

    // One tick: `playing` while the player plays or scans forward; the position in seconds;
    // the delay in milliseconds; `sliderHeld` while the learner holds the position slider.
    SubtitleTick tick(bool playing, double positionSeconds, double delayMs, bool sliderHeld);

    // The caption label shows this line's caption now (a step, the first line at load).
    void captionShown(int line) { shownLine_ = line; }
    // The language changed: the next tick that finds a line makes its caption again.
    void languageChanged() { shownLine_ = -1; }
    int currentLine() const { return currentLine_; }
    void setCurrentLine(int line) { currentLine_ = line; }
    // `StopPosition` (ms): above 0, the first tick past it asks for a pause and resets it to 0.
    void setStopPosition(qint32 ms) { stopPosition_ = ms; }
    qint32 stopPosition() const { return stopPosition_; }

private:
    const coursedata::SubtitleList& lines_;
    SubtitleLoopOptions options_;
    std::function<QString(int)> captionOf_;
    BandCounter band_;
    int currentLine_ = 1;
    int shownLine_ = -1;  // the line whose caption the label shows; 0 empty; -1 unknown
    qint32 stopPosition_ = 0;
};

}  // namespace movies
