#pragma once
#include <QImage>

#include "skins/transitions/transitionplan.h"

// Walks a transition step by step over pictures: each step draws its copies onto the frame.
namespace skins {

// Draws the step's copies onto `frame`, reading the new picture from `newPicture` (the same
// size as the frame).
void applyTransitionStep(QImage& frame, const QImage& newPicture, const TransitionStep& step);

class TransitionFrames {
public:
    // `from` is what the surface shows now and sets the frame's size (black of the new picture's
    // size when it is empty); the new picture is read from its top-left corner, and where it is
    // smaller than the frame it reads as black.
    TransitionFrames(const QImage& from, const QImage& to, int effect, const RandomSource& random = {});

    // Draws the next step; false when there is none left.
    bool next();
    // Whether the step just drawn ends with the effect's pause.
    bool pausesAfterStep() const;
    bool atEnd() const { return next_ >= plan_.size(); }
    const QImage& frame() const { return frame_; }
    const TransitionPlan& plan() const { return plan_; }

private:
    QImage frame_;
    QImage newPicture_;
    TransitionPlan plan_;
    std::size_t next_ = 0;
};

}  // namespace skins
