#include "platform/speech/engines/espeakengine.h"

#include <espeak-ng/speak_lib.h>

#include <QMutex>

#include "platform/logging.h"
#include "platform/speech/espeakphonemes.h"

namespace platform {

namespace {

QMutex& espeakMutex() {
    static QMutex mutex;
    return mutex;
}

// The sample rate espeak-ng speaks at; 0 when it could not be started. With the lock held.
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

// espeak-ng hands the samples of each piece to this callback while espeak_Synth runs.
int collectSamples(short* wav, int count, espeak_EVENT* events) {
    if (wav != nullptr && count > 0 && events != nullptr && events->user_data != nullptr) {
        auto* samples = static_cast<std::vector<qint16>*>(events->user_data);
        samples->insert(samples->end(), wav, wav + count);
    }
    return 0;  // go on
}

}  // namespace

SynthesizedSpeech espeakSynthesize(const QString& text) {
    const QMutexLocker lock(&espeakMutex());
    if (startedRate() <= 0) {
        qCWarning(lcPlatform) << "espeak-ng cannot be started: nothing is spoken";
        return {};
    }
    SynthesizedSpeech speech;
    speech.sampleRate = startedRate();
    espeak_SetSynthCallback(collectSamples);
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size() + 1), 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &speech.samples);
    if (result != EE_OK) {
        qCWarning(lcPlatform) << "espeak-ng could not speak" << text;
        speech.samples.clear();
    }
    return speech;
}

QString espeakPronunciation(const QString& word) {
    const QMutexLocker lock(&espeakMutex());
    if (startedRate() <= 0) {
        qCWarning(lcPlatform) << "espeak-ng cannot be started: no pronunciation for" << word;
        return {};
    }
    const QByteArray text = word.toUtf8();
    const void* cursor = text.constData();
    QString phonemes;
    // One clause per call; the cursor becomes null after the last one.
    while (cursor) {
        const char* clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, int('_') << 8);
        if (!clause)
            break;
        phonemes += QString::fromUtf8(clause) + u' ';
    }
    return cmuPhonesFromEspeak(phonemes);
}

}  // namespace platform
