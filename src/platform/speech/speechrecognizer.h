#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/speech/inputlevelmeter.h"

namespace platform {

// One installed speech engine: a PocketSphinx model folder.
struct SpeechEngine {
    QString description;  // names the model
    QString version;      // the engine's "version" attribute
    QString modelFolder;
};

// The engines of this machine: one per model folder under /usr/share/pocketsphinx/model that
// holds an acoustic model and its dictionary, in the folders' name order.
std::vector<SpeechEngine> installedSpeechEngines();

// What a recogniser tells its holder, in the order it happens.
struct RecognizerEvents {
    std::function<void()> streamStarted;
    std::function<void()> soundStarted;
    // The search begins a phrase; it ends in utteranceEnded (or is dropped, unanswered, when a
    // new grammar is loaded before the sound ends).
    std::function<void()> phraseStarted;
    // The words heard so far; empty when no one takes them (they are then not told).
    std::function<void(const QString& words, qint64 heardMs)> hypothesis;
    std::function<void()> soundEnded;
    // The end of an utterance: recognised (a phrase of the grammar, or dictation) or rejected.
    // `words` and `phraseIndex` (1 … n, or 0) are the phrase heard, or of a rejection the phrase
    // the search came nearest to (none: empty and 0); `audio` the utterance at 44.1 kHz mono.
    std::function<void(bool recognised, const QString& words, int phraseIndex,
                       const std::vector<qint16>& audio)>
        utteranceEnded;
    std::function<void()> streamEnded;
    // At any time while listening: the input's level (0 … 100) when it changes, and what
    // stands in the way of hearing.
    std::function<void(int level)> audioLevel;
    std::function<void(Interference)> interference;
};

// A recogniser that listens to the learner. The speech class drives it; tests hand in a fake.
class SpeechRecognizer {
public:
    virtual ~SpeechRecognizer() = default;
    virtual void setEvents(RecognizerEvents events) = 0;
    // Loads a JSGF grammar whose phrases say `phrases` (index + 1 = phrase index). False with
    // `error`; no phrase is then listened for.
    virtual bool loadGrammar(const QString& jsgf, const QStringList& phrases, QString* error) = 0;
    virtual bool setFreeDictation(bool on, QString* error) = 0;
    // Starts or stops hearing the microphone. False with `error` when there is none.
    virtual bool startListening(QString* error) = 0;
    virtual void stopListening() = 0;
};

// Makes the recogniser of an engine; nothing, with `error`, when it cannot be made.
using SpeechRecognizerFactory =
    std::function<std::unique_ptr<SpeechRecognizer>(const SpeechEngine& engine, QString* error)>;

// The microphone recogniser of PocketSphinx, listening to the sound input `inputId` (the
// default input when empty).
SpeechRecognizerFactory microphoneRecognizerFactory(const QByteArray& inputId = {});

}  // namespace platform
