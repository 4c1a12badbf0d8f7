/*
 * Turns volume slider values into a level picture's name or a wave-out volume, and returns nothing
 * where the range does not allow it.
 */
#include "player/audio/volumelevel.h"

namespace player {

std::optional<QString> volumeEffectPictureName(qint32 value, qint32 maximum) {
    const qint32 step = maximum / 9;
    // A maximum below 9 gives a step of 0, which would divide by zero below.
    if (step <= 0)
        return std::nullopt;
    // With a maximum of 32767 the step is 3640: value 0 gives 10, 16000 gives 6 and 32767 gives 1.
    const qint32 level = 10 - value / step;
    return QStringLiteral("MainForm_Volume_Colorize_") + QStringLiteral("%1").arg(level, 2, 10, QChar(u'0'));
}

std::optional<qint32> waveOutVolumeFromVolume(qint32 value, qint32 maximum) {
    if (value > maximum)
        return std::nullopt;
    return 32767 - value;
}

std::optional<qint32> waveOutVolumeFromVolume2(qint32 value, qint32 maximum) {
    if (value > maximum)
        return std::nullopt;
    return value;
}

}  // namespace player
