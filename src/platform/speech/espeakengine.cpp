#include "platform/speech/espeakengine.h"

#include <espeak-ng/speak_lib.h>

namespace platform {

QMutex& espeakMutex() {
    static QMutex mutex;
    return mutex;
}

namespace {

// The sample rate espeak-ng speaks at; 0 when it could not be started.
int startedRate() {
    static const int rate = [] {
        const int sampleRate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (sampleRate <= 0 || espeak_SetVoiceByName("en-us") != EE_OK)
            return 0;
        return sampleRate;
    }();
    return rate;
}

}  // namespace

bool espeakStarted() {
    return startedRate() > 0;
}

int espeakSampleRate() {
    return startedRate();
}

}  // namespace platform
