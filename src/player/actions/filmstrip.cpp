/*
 * Plays the stacked frames of a strip one after another: start keeps copies of the object and
 * strip, and each tick paints one frame and moves on.
 */
#include "player/actions/filmstrip.h"

#include <QPainter>

namespace player {

int FilmStrip::frameCount(const QImage& picture, const QImage& strip) {
    if (picture.isNull() || strip.isNull() || picture.height() <= 0)
        return 0;
    // Whole division: a strip 100 high over a picture 40 high gives 2 frames.
    return strip.height() / picture.height();
}

void FilmStrip::start(const coursedata::PageObject& object, const QImage& picture, const QImage& strip) {
    object_ = object;
    strip_ = strip;
    frameSize_ = picture.size();
    frames_ = frameCount(picture, strip);
    frame_ = 0;
    // Running means at least one frame, so the modulo in tick never divides by zero.
    running_ = frames_ > 0;
}

void FilmStrip::tick(QImage& surface, QPoint offset, bool hidden) {
    if (!running_ || hidden || surface.isNull())
        return;
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect source(QPoint(0, frame_ * frameSize_.height()), frameSize_);
    painter.drawImage(QPoint(object_.left, object_.top) - offset, strip_, source);
    frame_ = (frame_ + 1) % frames_;
}

}  // namespace player
