#pragma once

namespace skins {

// Turns wheel deltas (120 to a notch) into whole notches. Fine-grained wheels and touchpads
// send a notch in many small deltas; the rest of each is kept for the next one instead of
// being lost, and a turn the other way starts afresh.
class WheelAccumulator {
public:
    static constexpr int DeltaPerNotch = 120;

    // The whole notches the delta completes: positive away from the user, toward zero.
    int add(int delta);
    void reset() { rest_ = 0; }
    int rest() const { return rest_; }

private:
    int rest_ = 0;
};

}  // namespace skins
