/*
 * Supplies whole numbers below a bound, from the caller's source or the shared generator.
 */
#include "skins/transitions/transitionrandom.h"

#include <QRandomGenerator>

namespace skins {

RandomSource defaultRandomSource() {
    return [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}

int drawBelow(const RandomSource& random, int bound) {
    if (bound <= 1)
        return 0;
    const int value = random ? random(bound) : defaultRandomSource()(bound);
    const int reduced = value % bound;
    // The remainder keeps the sign: -7 with bound 5 gives -2, then 3.
    return reduced < 0 ? reduced + bound : reduced;
}

int randomTransitionEffect(const RandomSource& random) {
    return drawBelow(random, 28) + 1;
}

}  // namespace skins
