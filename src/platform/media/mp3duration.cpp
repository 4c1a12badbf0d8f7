/*
 * Turns the frame figures MP3Info reads into one playing time.
 */
#include "platform/media/mp3duration.h"

#include "platform/media/mp3info.h"

namespace platform {

float getMP3Duration(const QString& path) {
    MP3Info info;
    if (!info.readMP3Info(path))
        return 0.0f;
    // Multiplied in double, as a float can round frame counts above 16,777,216.
    return static_cast<float>(static_cast<double>(info.frames()) * info.miliSecondPerFrame());
}

}  // namespace platform
