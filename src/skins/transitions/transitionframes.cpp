/*
 * Plays a transition plan over two pictures brought to one format and one size. The frame's size
 * is settled first, then the new picture is fitted to it and the plan is made for that size. Each
 * `next` draws one step onto the same frame, and the order matters because scroll copies read what
 * earlier steps left there.
 */
#include "skins/transitions/transitionframes.h"

#include <QPainter>

namespace skins {
namespace {

constexpr QImage::Format frameFormat = QImage::Format_RGB32;

}  // namespace

void applyTransitionStep(QImage& frame, const QImage& newPicture, const TransitionStep& step) {
    if (step.copies.empty())
        return;
    QPainter painter(&frame);
    // Source mode replaces the pixels underneath instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage& surface = frame;  // read without detaching while the painter is open
    for (const TransitionCopy& copy : step.copies) {
        const QRect source(copy.source, copy.target.size());
        if (copy.from == TransitionCopy::From::Destination)
            painter.drawImage(copy.target.topLeft(), surface.copy(source));  // overlapping scroll
        else
            painter.drawImage(copy.target.topLeft(), newPicture, source);
    }
}

TransitionFrames::TransitionFrames(const QImage& from, const QImage& to, int effect,
                                   const RandomSource& random) {
    if (from.isNull()) {
        frame_ = QImage(to.size(), frameFormat);
        frame_.fill(Qt::black);
    } else {
        frame_ = from.convertToFormat(frameFormat);
    }
    newPicture_ = to.convertToFormat(frameFormat);
    // On a 120 x 90 frame, a 100 x 80 picture gets black at the right and bottom; a larger one is
    // cut.
    if (newPicture_.size() != frame_.size()) {
        QImage fitted(frame_.size(), frameFormat);
        fitted.fill(Qt::black);
        QPainter painter(&fitted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, newPicture_);
        painter.end();
        newPicture_ = fitted;
    }
    plan_ = planTransition(frame_.size(), effect, random);
}

bool TransitionFrames::next() {
    if (atEnd())
        return false;
    applyTransitionStep(frame_, newPicture_, plan_[next_]);
    ++next_;
    return true;
}

bool TransitionFrames::pausesAfterStep() const {
    // `next` has already moved on, so the step just drawn is one back; before the first step there
    // is none.
    return next_ > 0 && plan_[next_ - 1].pauseAfter;
}

}  // namespace skins
