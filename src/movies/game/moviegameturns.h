#pragma once
#include <QRandomGenerator>
#include <array>

#include "coursedata/subtitles/subtitleline.h"

namespace movies {

// One turn of the movie game: the four lines whose English texts are offered, top to bottom,
// the position (0 to 3) of the line the scene plays, and where the scene stops.
struct MovieGameTurn {
    std::array<int, 4> lines{};
    int rightPosition = 0;
    qint32 startMs = 0;   // the scene's start
    int stopSeconds = 0;  // the scene pauses once the film is past this many seconds
};

// The movie game's draws (`Command1_Click`) over the game's subtitle list, on one generator
// seeded once. Line 1 is never drawn, so the list needs four lines besides it.
class MovieGameTurns {
public:
    static constexpr int kFewestLines = 5;

    MovieGameTurns(const coursedata::SubtitleList& lines, quint32 seed);

    // Four different lines can be drawn (lines 2 to the last are at least four).
    bool playable() const;
    // The next turn: four different lines, each n = whole part of (L x r) + 1 drawn again
    // while it is 1 or already taken (L the last line's number, r in [0, 1)); the right
    // position from whole part of (4 x r); the stop at the line's end in seconds rounded half
    // to even. Only when playable.
    MovieGameTurn next();

private:
    int drawLine();

    const coursedata::SubtitleList& lines_;
    QRandomGenerator random_;
};

// A number of seconds rounded to a whole number, halves to the even neighbour (3.5 -> 4,
// 2.5 -> 2), as the old program's rounding did.
int roundHalfEven(double value);

}  // namespace movies
