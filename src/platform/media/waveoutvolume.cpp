/*
 * Holds the output level as one two-channel word and converts it to and from a single volume
 * number. Changes go through setVolumeWord, which stores the word before it signals the new level.
 */
#include "platform/media/waveoutvolume.h"

#include <algorithm>
#include <cmath>

namespace platform {

qint32 volumeFromWord(quint32 word) {
    // The sign bit is the right channel's top bit, so right levels from 32768 up take the second
    // formula: 0xFFFFFFFF gives about 32767.5, cut to 32767.
    const auto v = static_cast<qint32>(word);
    if (v >= 0)
        return static_cast<qint32>(std::nearbyint(v / (2.0 * 65537.0)));
    const double u = static_cast<double>(word);
    return static_cast<qint32>(std::trunc((u - 2.0 * 65536.0) / (2.0 * 65535.0)));
}

quint32 wordFromVolume(qint32 volume) {
    const auto x = static_cast<quint32>(std::clamp<qint32>(volume, 0, 32767));
    // The top of the scale is full level on both channels (2x would leave the right one at 65534).
    if (x == 32767)
        return 0xFFFFFFFFu;
    const quint32 right = 2 * x;
    const quint32 left = x <= 16383 ? 2 * x : 2 * x + 1;
    return (right << 16) | left;
}

WaveOutVolume::WaveOutVolume(QObject* parent) : QObject(parent) {
}

qint32 WaveOutVolume::getWaveOutVolume() const {
    return volumeFromWord(word_);
}

void WaveOutVolume::setWaveOutVolume(qint32 volume) {
    setVolumeWord(wordFromVolume(volume));
}

void WaveOutVolume::setVolumeWord(quint32 word) {
    // Setting the same word again emits nothing.
    if (word == word_)
        return;
    word_ = word;
    emit volumeChanged(outputLevel());
}

double WaveOutVolume::outputLevel() const {
    const double left = word_ & 0xFFFFu;
    const double right = word_ >> 16;
    // Both channels full give 131070 / 131070 = 1.0.
    return (left + right) / (2.0 * 65535.0);
}

}  // namespace platform
