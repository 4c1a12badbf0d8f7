#pragma once
#include <QObject>
#include <memory>

#include "platform/speech/speechdecoder.h"
#include "platform/speech/speechrecognizer.h"

namespace platform {

class WaveRecorder;

// The decoder's listener that raises a recogniser's events from what the decoder hears: the
// sound and its phrase start together, the sound ends just before the utterance's result.
// `events` must stay while the decoder may call the listener; the decoder tells the words heard
// so far only when `events` has a function for them as the listener is made.
SpeechDecoder::Listener listenerRaising(const RecognizerEvents* events);

// PocketSphinx hearing a sound input: the recorder takes 44.1 kHz, 16-bit mono samples into
// memory, and every batch goes to the decoder, which finds the utterances in them.
class MicrophoneRecognizer : public QObject, public SpeechRecognizer {
    Q_OBJECT
public:
    // Nothing, with `error`, when the engine's model cannot be loaded.
    static std::unique_ptr<MicrophoneRecognizer> create(const SpeechEngine& engine, const QByteArray& inputId,
                                                        QString* error);
    ~MicrophoneRecognizer() override;

    void setEvents(RecognizerEvents events) override;
    bool loadGrammar(const QString& jsgf, const QStringList& phrases, QString* error) override;
    bool setFreeDictation(bool on, QString* error) override;
    bool startListening(QString* error) override;
    void stopListening() override;

private:
    MicrophoneRecognizer(std::unique_ptr<SpeechDecoder> decoder, QByteArray inputId);
    void takeSamples();

    std::unique_ptr<SpeechDecoder> decoder_;
    std::unique_ptr<WaveRecorder> recorder_;
    QByteArray inputId_;
    RecognizerEvents events_;
};

}  // namespace platform
