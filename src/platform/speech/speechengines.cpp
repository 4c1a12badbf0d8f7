/*
 * Forwards speech requests to engines that live in a separately loaded module. Speaking,
 * pronouncing and making a decoder each ask programSpeechEngines for the module and call through
 * its interface only when the pointer is not null. The first two log a missing module and return
 * an empty result, while the decoder's maker hands the reason to its caller.
 */
#include "platform/speech/speechengines.h"

#include "platform/components/components.h"
#include "platform/logging.h"
#include "platform/runtime/programmodule.h"
#include "platform/speech/espeakphonemes.h"
#include "platform/speech/speechdecoder.h"

namespace platform {

// Takes any module name, whereas programSpeechEngines is bound to SpeechEnginesModuleName.
SpeechEngines* loadSpeechEnginesModule(const QString& name, QString& error) {
    return loadProgramModuleOf<SpeechEngines>(name, "speech engines' module", error);
}

SpeechEngines* programSpeechEngines(QString& error) {
    return programModuleOf<SpeechEngines>(SpeechEnginesModuleName, "speech engines' module", lcPlatform,
                                          "the speech engines' module does not load:", &error);
}

SynthesizedSpeech synthesizeSpeech(const QString& text) {
    QString error;
    SpeechEngines* engines = programSpeechEngines(error);
    if (engines == nullptr) {
        qCWarning(lcPlatform).noquote() << "nothing is spoken: espeak-ng is not available:" << error;
        return {};
    }
    return engines->synthesize(text);
}

QString pronunciationFromEspeak(const QString& word) {
    QString error;
    SpeechEngines* engines = programSpeechEngines(error);
    if (engines == nullptr) {
        qCWarning(lcPlatform).noquote() << "no pronunciation for" << word << ": espeak-ng is not available:" << error;
        return {};
    }
    return engines->pronunciation(word);
}

std::unique_ptr<SpeechDecoder> SpeechDecoder::create(const QString& modelFolder, QString* error) {
    // The model's files are checked first: the decoder's loaders end the process on some
    // damaged models, never on missing ones, but a plain reason is better than its log.
    const QString problem = speechRecognizerProblem(modelFolder);
    // An empty string means no problem was found. `error` must point to a string, as it is written
    // through without a test.
    if (!problem.isEmpty()) {
        *error = QStringLiteral("Speech recognition cannot start: ") + problem;
        return nullptr;
    }
    // The loader's reason is kept apart so that it can follow the prefix in the message.
    QString moduleError;
    SpeechEngines* engines = programSpeechEngines(moduleError);
    if (engines == nullptr) {
        *error = QStringLiteral("Speech recognition cannot start: the speech engines' module does not load: ") +
                 moduleError;
        return nullptr;
    }
    return engines->createDecoder(modelFolder, error);
}

}  // namespace platform
