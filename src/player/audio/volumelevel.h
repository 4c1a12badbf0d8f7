#pragma once
#include <QString>
#include <optional>

// The volume sliders of the audio bar. `Volume` is vertical with loud at the top (its value is
// 32767 less the wave-out volume); `Volume2` is horizontal with loud at the right.
namespace player {

// The level picture of `Volume`: "MainForm_Volume_Colorize_" and the level 10 less value
// divided by (maximum divided by 9), both divisions whole, as two digits ("10" at the top,
// "01" at the bottom). Nothing when the maximum is too small to give levels.
std::optional<QString> volumeEffectPictureName(qint32 value, qint32 maximum);

// The wave-out volume a slider value asks for; nothing when the value lies beyond the maximum.
std::optional<qint32> waveOutVolumeFromVolume(qint32 value, qint32 maximum);
std::optional<qint32> waveOutVolumeFromVolume2(qint32 value, qint32 maximum);

}  // namespace player
