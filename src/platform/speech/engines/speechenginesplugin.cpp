// The module that holds the speech engines, espeak-ng and PocketSphinx (speechengines.h).
#include <QObject>

#include "platform/speech/engines/espeakengine.h"
#include "platform/speech/engines/pocketsphinxdecoder.h"
#include "platform/speech/speechengines.h"

namespace platform {

// Makes both speech engines reachable through one Qt plugin object: each override hands its
// arguments straight to the matching engine function and returns its result unchanged. The class
// has no fields, and being declared in a .cpp it needs the moc include at the end.
class SpeechEnginesPlugin : public QObject, public SpeechEngines {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_SPEECH_ENGINES_IID)
    Q_INTERFACES(platform::SpeechEngines)
public:
    std::unique_ptr<SpeechDecoder> createDecoder(const QString& modelFolder, QString* error) override {
        return PocketSphinxDecoder::create(modelFolder, error);
    }
    SynthesizedSpeech synthesize(const QString& text) override { return espeakSynthesize(text); }
    QString pronunciation(const QString& word) override { return espeakPronunciation(word); }
};

}  // namespace platform

#include "speechenginesplugin.moc"
