#pragma once
#include <functional>

// The random numbers behind the transitions: which effect a new page gets, and the order of
// the dissolve's blocks. Injectable so that tests can fix them.
namespace skins {

// Returns a whole number from 0 up to, not including, `bound` (bound >= 1).
using RandomSource = std::function<int(int bound)>;

// Draws from the program's shared generator.
RandomSource defaultRandomSource();

// The source's draw brought into 0 .. bound - 1, whatever it returned; the default source
// when `random` is empty.
int drawBelow(const RandomSource& random, int bound);

// A random effect number from 1 to 28, as the page window picks one for each new page.
int randomTransitionEffect(const RandomSource& random);

}  // namespace skins
