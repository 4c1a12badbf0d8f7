#pragma once
#include <QImage>
#include <QPoint>

#include "coursedata/pageobjects/pageobject.h"

namespace player {

// The hover film strip: the frames of an object's hover picture (PicMove) stacked from the
// top, each of the size of its normal picture (PicID), drawn one after the other at the
// object's place on the page surface.
class FilmStrip {
public:
    // `FormMain.DrawResourceBitmap`: the number of frames, the strip's height over the
    // picture's; 0 when either is missing or has no height.
    static int frameCount(const QImage& picture, const QImage& strip);

    // `CurrentObject` becomes the object; the next tick draws the first frame.
    void start(const coursedata::PageObject& object, const QImage& picture, const QImage& strip);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    const coursedata::PageObject& object() const { return object_; }

    // `TimerMoveAnimate_Timer`: the next frame onto the surface at the object's place less
    // `offset`, after the last one the first again. A hidden object (`hidden`) draws nothing.
    void tick(QImage& surface, QPoint offset, bool hidden);
    int frame() const { return frame_; }

private:
    coursedata::PageObject object_;
    QImage strip_;
    QSize frameSize_;
    int frames_ = 0;
    int frame_ = 0;
    bool running_ = false;
};

}  // namespace player
