/*
 * Multiplies the frame count by the time per frame in double, narrowing to float last; unreadable
 * information gives 0.
 */
#include "speech/audio/mp3duration.h"

#include "speech/audio/mp3info.h"

namespace speech {

float getMP3Duration(const QString& path) {
    MP3Info info;
    if (!info.readMP3Info(path))
        return 0.0f;
    return static_cast<float>(static_cast<double>(info.frames()) * info.miliSecondPerFrame());
}

}  // namespace speech
