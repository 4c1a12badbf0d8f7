#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "skins/transitions/transitionrandom.h"

// A transition effect written out as the rectangle copies it makes, step by step. Each step
// ends with the effect's pause or runs straight into the next.
namespace skins {

struct TransitionCopy {
    enum class From {
        NewPicture,   // the picture being revealed
        Destination,  // the surface itself, for the scrolls of effects 11 and 12
    };
    QRect target;   // where the copy lands on the surface
    QPoint source;  // the top-left corner it is read from
    From from = From::NewPicture;
};

struct TransitionStep {
    std::vector<TransitionCopy> copies;
    bool pauseAfter = false;
};

using TransitionPlan = std::vector<TransitionStep>;

// Effects 15 and 16 are 1 and 2; any number outside 1 to 28 is 28.
int normalizedTransitionEffect(int effect);

// The copies of `effect` over a picture of `size`; the dissolve (26) draws its block order from
// `random`. Whatever the picture's size, the last step leaves the whole new picture on the
// surface.
TransitionPlan planTransition(QSize size, int effect, const RandomSource& random = {});

}  // namespace skins
