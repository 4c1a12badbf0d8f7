/*
 * Maps the device choice to its behaviours and turns milliseconds into label text and slider
 * seconds by the device's traits, keeping no state.
 */
#include "player/audio/pagesound.h"

#include <cmath>

#include "player/audio/soundchoice.h"

namespace player {

SoundChoiceBehaviour soundChoiceBehaviour(bool waveDevice) {
    SoundChoiceBehaviour behaviour;
    behaviour.servesSecondSounds = waveDevice;
    behaviour.linesPlayWordSounds = waveDevice;
    behaviour.learnerSoundsStartAtMark = waveDevice;
    behaviour.scrollsLinesIntoView = waveDevice;
    behaviour.answersWindowKeys = waveDevice;
    behaviour.correctsCompressedLines = waveDevice;
    behaviour.highlightRepaintsWhole = !waveDevice;
    return behaviour;
}

QString positionLabel(double positionMs, const PageSoundTraits& traits) {
    // Six significant digits at most: 1234567 ms reads 1234.57.
    if (traits.countsSeconds)
        return QString::number(positionMs / 1000.0);
    return QString::number(static_cast<qint64>(positionMs));
}

int wholeSeconds(double ms, const PageSoundTraits& traits) {
    // Halves go to the even second under the default rounding mode: 2500 ms gives 2, 3500 gives 4.
    if (traits.countsSeconds)
        return static_cast<int>(std::nearbyint(ms / 1000.0));
    return static_cast<int>(static_cast<qint64>(ms) / 1000);
}

int barSeconds(double lengthMs, const PageSoundTraits& traits) {
    const int seconds = wholeSeconds(lengthMs, traits);
    // 400 ms cuts to 0 seconds, which would leave the bar without length; below 1 ms it stays 0.
    if (!traits.countsSeconds && seconds == 0 && lengthMs >= 1)
        return 1;
    return seconds;
}

}  // namespace player
