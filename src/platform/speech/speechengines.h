#pragma once
#include <QString>
#include <QtPlugin>
#include <memory>
#include <vector>

// The speech engines: espeak-ng, which speaks and makes pronunciations, and PocketSphinx,
// which recognises (with BLAS and LAPACK under it). Linked into the program, their libraries
// would cost every start some megabytes though most runs never speak or listen. They live in a
// module of their own (cp_speechengines in the program folder), loaded the first time one of
// them is used; this header is what the rest of the program sees of it.
namespace platform {

class SpeechDecoder;

// A text spoken by espeak-ng into memory: 16-bit mono samples at the voice's rate.
struct SynthesizedSpeech {
    std::vector<qint16> samples;
    int sampleRate = 0;
};

// Speaks the text with espeak-ng's US English voice into memory (synchronous output); empty
// samples, with a warning in the log, when the module does not load, espeak-ng cannot be
// started or says nothing.
SynthesizedSpeech synthesizeSpeech(const QString& text);

class SpeechEngines {
public:
    virtual ~SpeechEngines() = default;

    // A decoder over the model folder, whose files the caller has checked (speechdecoder.h).
    virtual std::unique_ptr<SpeechDecoder> createDecoder(const QString& modelFolder, QString* error) = 0;
    virtual SynthesizedSpeech synthesize(const QString& text) = 0;
    // The word in the speech model's phones (espeakphonemes.h).
    virtual QString pronunciation(const QString& word) = 0;
};

// The module of that name (a file name without its "lib" and suffix), loaded from the
// application's library paths (the program folder among them); null when it is missing or
// broken, with the reason in `error`.
SpeechEngines* loadSpeechEnginesModule(const QString& name, QString& error);

// The program's module, loaded on the first call (from any thread) and kept for the process;
// null, with the reason in `error`, when it does not load.
SpeechEngines* programSpeechEngines(QString& error);

// The program's module's name.
inline constexpr const char* SpeechEnginesModuleName = "cp_speechengines";

}  // namespace platform

#define COURSEPLAYER_SPEECH_ENGINES_IID "courseplayer.platform.SpeechEngines/1"
Q_DECLARE_INTERFACE(platform::SpeechEngines, COURSEPLAYER_SPEECH_ENGINES_IID)
