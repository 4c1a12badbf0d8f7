#include "platform/speech/microphonerecognizer.h"

#include <QDir>

#include "platform/components/components.h"
#include "platform/logging.h"
#include "platform/media/waverecorder.h"
#include "platform/speech/speechdecoder.h"

namespace platform {

std::vector<SpeechEngine> installedSpeechEngines() {
    std::vector<SpeechEngine> engines;
    const QDir models(QFileInfo(defaultSpeechModelFolder()).path());
    for (const QString& name : models.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = models.filePath(name);
        if (speechRecognizerProblem(folder).isEmpty())
            engines.push_back(
                {QStringLiteral("PocketSphinx %1 model").arg(name), QStringLiteral("5prealpha"), folder});
    }
    return engines;
}

SpeechRecognizerFactory microphoneRecognizerFactory(const QByteArray& inputId) {
    return [inputId](const SpeechEngine& engine, QString* error) -> std::unique_ptr<SpeechRecognizer> {
        return MicrophoneRecognizer::create(engine, inputId, error);
    };
}

std::unique_ptr<MicrophoneRecognizer> MicrophoneRecognizer::create(const SpeechEngine& engine,
                                                                   const QByteArray& inputId,
                                                                   QString* error) {
    auto decoder = SpeechDecoder::create(engine.modelFolder, error);
    if (!decoder)
        return nullptr;
    return std::unique_ptr<MicrophoneRecognizer>(new MicrophoneRecognizer(std::move(decoder), inputId));
}

MicrophoneRecognizer::MicrophoneRecognizer(std::unique_ptr<SpeechDecoder> decoder, QByteArray inputId)
    : decoder_(std::move(decoder)),
      recorder_(std::make_unique<WaveRecorder>()),
      inputId_(std::move(inputId)) {
    connect(recorder_.get(), &WaveRecorder::samplesArrived, this, &MicrophoneRecognizer::takeSamples);
}

MicrophoneRecognizer::~MicrophoneRecognizer() {
    recorder_->stop();
}

void MicrophoneRecognizer::setEvents(RecognizerEvents events) {
    events_ = std::move(events);
    SpeechDecoder::Listener listener;
    listener.speechStarted = [this] {
        if (events_.soundStarted)
            events_.soundStarted();
    };
    listener.hypothesis = [this](const QString& words, qint64 heardMs) {
        if (events_.hypothesis)
            events_.hypothesis(words, heardMs);
    };
    listener.utteranceEnded = [this](const DecodedUtterance& utterance) {
        if (events_.soundEnded)
            events_.soundEnded();
        if (events_.utteranceEnded)
            events_.utteranceEnded(utterance.recognised, utterance.words, utterance.phraseIndex,
                                   utterance.audio);
    };
    decoder_->setListener(std::move(listener));
}

bool MicrophoneRecognizer::loadGrammar(const QString& jsgf, const QStringList& phrases, QString* error) {
    return decoder_->setGrammar(jsgf, phrases, error);
}

bool MicrophoneRecognizer::setFreeDictation(bool on, QString* error) {
    return decoder_->setFreeDictation(on, error);
}

bool MicrophoneRecognizer::startListening(QString* error) {
    if (recorder_->isRecording())
        return true;
    if (!recorder_->start(WavFormat::pcm(SpeechDecoder::InputRate, 1, 16), inputId_, error)) {
        qCWarning(lcPlatform) << "speech recognition hears nothing:" << *error;
        return false;
    }
    if (events_.streamStarted)
        events_.streamStarted();
    return true;
}

void MicrophoneRecognizer::stopListening() {
    if (!recorder_->isRecording())
        return;
    takeSamples();
    recorder_->stop();
    decoder_->finish();
    if (events_.streamEnded)
        events_.streamEnded();
}

void MicrophoneRecognizer::takeSamples() {
    const QByteArray bytes = recorder_->takeData();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    decoder_->feed(std::span<const qint16>(samples, size_t(bytes.size()) / 2));
}

}  // namespace platform
