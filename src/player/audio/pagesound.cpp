#include "player/audio/pagesound.h"

#include <cmath>

namespace player {

QString positionLabel(double positionMs, const PageSoundTraits& traits) {
    if (traits.countsSeconds)
        return QString::number(positionMs / 1000.0);
    return QString::number(static_cast<qint64>(positionMs));
}

int wholeSeconds(double ms, const PageSoundTraits& traits) {
    if (traits.countsSeconds)
        return static_cast<int>(std::nearbyint(ms / 1000.0));
    return static_cast<int>(static_cast<qint64>(ms) / 1000);
}

int barSeconds(double lengthMs, const PageSoundTraits& traits) {
    const int seconds = wholeSeconds(lengthMs, traits);
    if (!traits.countsSeconds && seconds == 0 && lengthMs >= 1)
        return 1;
    return seconds;
}

}  // namespace player
