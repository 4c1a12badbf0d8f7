/*
 * Does the arithmetic of the hover strip and draws nothing: how many frames fit, how long each
 * stays and which comes next. FrameStepper remembers index and direction, but is told the frame
 * count at every call.
 */
#include "skins/button/filmstrip.h"

#include <cmath>

namespace skins {

namespace filmstrip {

int frameCount(int stripHeight, int frameHeight) {
    return frameHeight > 0 && stripHeight > 0 ? stripHeight / frameHeight : 0;
}

int intervalForCursor(QPoint cursor, QSize controlSize) {
    const QPoint centre(controlSize.width() / 2, controlSize.height() / 2);
    // Rounded half to even, as the original's conversion to a whole number did.
    const double d =
        std::nearbyint(std::hypot(double(cursor.x() - centre.x()), double(cursor.y() - centre.y())));
    const double r = std::nearbyint(std::hypot(double(centre.x()), double(centre.y())));
    if (r <= 0)
        return 0;
    // In a 60 × 80 control r is 50; a cursor 25 pixels from the centre gives 100 ms.
    return static_cast<int>(d / r * 200.0);
}

}  // namespace filmstrip

int FrameStepper::current(int frames) {
    if (index_ < 0 || index_ >= frames) {
        index_ = 0;
        reverse_ = false;
    }
    return index_;
}

void FrameStepper::advance(int frames, bool loop) {
    if (frames <= 0)
        return;
    if (loop) {
        index_ = index_ + 1 >= frames ? 0 : index_ + 1;
        return;
    }
    if (!reverse_) {
        ++index_;
        // Turning on the last frame itself keeps it from showing twice. A single frame stays at 0.
        if (index_ >= frames - 1) {
            index_ = frames - 1;
            reverse_ = true;
        }
    } else {
        --index_;
        if (index_ <= 0) {
            index_ = 0;
            reverse_ = false;
        }
    }
}

}  // namespace skins
