/*
 * Joins a sound recorder to a speech decoder: takeSamples() moves each batch the recorder
 * announces into the decoder, whose findings come back through a listener that calls the functions
 * in events_. The listener keeps a pointer to events_, so setEvents() stores the events before it
 * builds the listener. A stream runs from startListening() to stopListening(), which hands over
 * the last samples and closes an open utterance before it reports the end.
 */
#include "platform/speech/microphonerecognizer.h"

#include <QDir>

#include "platform/components/components.h"
#include "platform/logging.h"
#include "platform/media/waverecorder.h"
#include "platform/speech/speechdecoder.h"

namespace platform {

std::vector<SpeechEngine> installedSpeechEngines() {
    std::vector<SpeechEngine> engines;
    // The candidates are the folders beside the default model, itself included; one in which a
    // problem is found is left out.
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
    // Members are destroyed in reverse order, events_ first, so recording stops while everything
    // takeSamples() reaches still exists. No streamEnded is raised here.
    recorder_->stop();
}

SpeechDecoder::Listener listenerRaising(const RecognizerEvents* events) {
    SpeechDecoder::Listener listener;
    listener.speechStarted = [events] {
        if (events->soundStarted)
            events->soundStarted();
        // The decoder searches only what its voice activity takes for speech: its phrase
        // begins with the sound.
        if (events->phraseStarted)
            events->phraseStarted();
    };
    // Tested here to decide whether the decoder gets the function at all, and again at each call,
    // because the events are read through the pointer.
    if (events->hypothesis) {
        listener.hypothesis = [events](const QString& words, qint64 heardMs) {
            if (events->hypothesis)
                events->hypothesis(words, heardMs);
        };
    }
    listener.utteranceEnded = [events](const DecodedUtterance& utterance) {
        if (events->soundEnded)
            events->soundEnded();
        // A rejection passes its nearest phrase in the same arguments: with nearestIndex 3 the
        // receiver gets false, that phrase's words and 3, so the index means a recognition only
        // when the first argument is true.
        if (events->utteranceEnded)
            events->utteranceEnded(utterance.recognised, utterance.recognised ? utterance.words : utterance.nearestWords,
                                   utterance.recognised ? utterance.phraseIndex : utterance.nearestIndex,
                                   utterance.audio);
    };
    listener.audioLevel = [events](int level) {
        if (events->audioLevel)
            events->audioLevel(level);
    };
    listener.interference = [events](Interference kind) {
        if (events->interference)
            events->interference(kind);
    };
    return listener;
}

void MicrophoneRecognizer::setEvents(RecognizerEvents events) {
    events_ = std::move(events);
    decoder_->setListener(listenerRaising(&events_));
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
    // 16-bit mono at the decoder's input rate, because takeSamples() reads the bytes as qint16
    // without converting them.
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
    // What the recorder still holds must reach the decoder before finish() ends the open
    // utterance; its result then comes ahead of streamEnded.
    takeSamples();
    recorder_->stop();
    decoder_->finish();
    if (events_.streamEnded)
        events_.streamEnded();
}

void MicrophoneRecognizer::takeSamples() {
    const QByteArray bytes = recorder_->takeData();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    // Two bytes a sample: 8820 bytes give 4410 samples, 100 ms. The span only views `bytes`, which
    // lives until feed() returns.
    decoder_->feed(std::span<const qint16>(samples, size_t(bytes.size()) / 2));
}

}  // namespace platform
