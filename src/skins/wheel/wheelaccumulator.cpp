/*
 * Adds up wheel deltas and pays them out in whole notches.
 */
#include "skins/wheel/wheelaccumulator.h"

namespace skins {

int WheelAccumulator::add(int delta) {
    if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0))
        rest_ = 0;
    rest_ += delta;
    const int notches = rest_ / DeltaPerNotch;  // truncates toward zero
    // A sum of -150 gives -1 and keeps -30.
    rest_ -= notches * DeltaPerNotch;
    return notches;
}

}  // namespace skins
