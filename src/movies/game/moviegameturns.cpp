/*
 * Draws the turns from one seeded generator, so the same seed and lines give the same sequence of
 * turns.
 */
#include "movies/game/moviegameturns.h"

#include <algorithm>
#include <cmath>

namespace movies {

// `nearbyint` follows the current rounding mode, which is half to even by default.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

MovieGameTurns::MovieGameTurns(const coursedata::SubtitleList& lines, quint32 seed)
    : lines_(lines), random_(seed) {
}

bool MovieGameTurns::playable() const {
    return lines_.lastIndex() >= kFewestLines;
}

// With 6 lines, r = 0.5 gives 3 + 1 = 4, while r = 0.1 gives 1 and is drawn again. With a single
// line the loop would not end, so `next` tests `playable` first.
int MovieGameTurns::drawLine() {
    const int last = lines_.lastIndex();
    int n = 1;
    while (n == 1)
        n = static_cast<int>(std::floor(last * random_.generateDouble())) + 1;
    return n;
}

MovieGameTurn MovieGameTurns::next() {
    MovieGameTurn turn;
    if (!playable())
        return turn;
    for (std::size_t position = 0; position < turn.lines.size(); ++position) {
        int n = drawLine();
        while (std::find(turn.lines.begin(), turn.lines.begin() + static_cast<std::ptrdiff_t>(position), n) !=
               turn.lines.begin() + static_cast<std::ptrdiff_t>(position))
            n = drawLine();
        turn.lines[position] = n;
    }
    turn.rightPosition = static_cast<int>(std::floor(4 * random_.generateDouble()));
    const coursedata::SubtitleLine& right =
        lines_.at(turn.lines[static_cast<std::size_t>(turn.rightPosition)]);
    turn.startMs = right.start;
    // An end at 12500 ms stops at 12, one at 13500 ms at 14.
    turn.stopSeconds = roundHalfEven(right.end / 1000.0);
    return turn;
}

}  // namespace movies
