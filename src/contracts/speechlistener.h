#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace contracts {

// The engine description used when neither the caller nor the setting "SRVersion" names one.
inline const QString DefaultRecognizerName = QStringLiteral("Microsoft English (U.S.) v6.1 Recognizer");

// What a listener listens for.
struct ListeningRequest {
    QString sentence;           // the sentence the learner is to say
    QString wordCommands;       // the phrases, each followed by "/"
    bool voiceCommand = false;  // every recognition counts as recognised
    // The lenient role-play level: a false recognition whose last words heard were the sentence
    // counts as recognised.
    bool justRolePlay = false;
};

// What a listener tells the window that holds it. Empty functions are not called.
struct HeardSpeech {
    std::function<void(const QString& phrase)> recognized;
    std::function<void(const QString& phrase)> falseRecognized;
    std::function<void(const QString& phrase, qint64 heardMs)> hypothesis;
};

// Listens to the learner through the installed speech engine, for a window outside the speech
// library: the role-play test hears the learner's answers, the settings dialog lists the
// engines and opens their dialogs. The speech library implements it over its recogniser; the
// program's setup hands out a new one to each window that asks.
class SpeechListener {
public:
    virtual ~SpeechListener() = default;
    // Chooses the engine, loads the phrases (else the sentence) as the grammar and starts
    // listening. False, with reason(), when that cannot be done.
    virtual bool listen(const ListeningRequest& request) = 0;
    virtual QString reason() const = 0;
    virtual void resume() = 0;  // listens again
    virtual void pause() = 0;   // stops listening until resume()
    // The microphone is off while muted; unmuting listens again.
    virtual void setMuted(bool muted) = 0;
    // The installed engines' descriptions.
    virtual QStringList engineDescriptions() const = 0;
    // The engine's dialog of that kind ("MicTraining", "UserTraining").
    virtual void showEngineDialog(const QString& uiType) = 0;
};

// Makes a listener that reports to `heard`.
using SpeechListenerFactory = std::function<std::unique_ptr<SpeechListener>(HeardSpeech heard)>;

}  // namespace contracts
