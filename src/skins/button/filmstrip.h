#pragma once
#include <QPoint>
#include <QSize>

namespace skins {

// The hover film strip of a picture button: frames of the at-rest picture's height stacked
// from the top of the hover picture.
namespace filmstrip {

// Whole frames in a strip; 0 when the frame height is not positive.
int frameCount(int stripHeight, int frameHeight);

// The milliseconds between frames for a cursor at `cursor` (pixels of the control): 0 at the
// centre, 200 at the corner (0, 0), more beyond it; both distances are rounded to whole
// pixels first. 0 (the strip stands still) for a control too small to have a distance.
int intervalForCursor(QPoint cursor, QSize controlSize);

}  // namespace filmstrip

// Which frame comes next. The index carries over from one hover to the next.
class FrameStepper {
public:
    // The frame to paint now, within 0..frames-1 (a strip that shrank starts again at 0).
    int current(int frames);
    // Loop: 0, 1, …, n-1, 0, 1, …; otherwise forth and back: 0, 1, …, n-1, n-2, …, 1, 0, 1, ….
    void advance(int frames, bool loop);

    int index() const { return index_; }
    bool reverse() const { return reverse_; }

private:
    int index_ = 0;
    bool reverse_ = false;
};

}  // namespace skins
