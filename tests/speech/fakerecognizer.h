#pragma once
#include <QStringList>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "platform/speech/speechrecognizer.h"
#include "speech/recognition/sr.h"

namespace speech {

// A recogniser that hears what the test says.
struct FakeRecognizer : platform::SpeechRecognizer {
    platform::RecognizerEvents events;
    QString jsgf;
    QStringList phrases;
    bool refuseGrammar = false;
    bool noMicrophone = false;
    bool listening = false;
    // Runs inside stopListening, as the nested event loop of a sound input that stops would;
    // `finishedStopping` then says whether the recogniser was still there when its
    // stopListening returned.
    std::function<void()> whileStopping;
    std::shared_ptr<bool> finishedStopping = std::make_shared<bool>(false);
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    ~FakeRecognizer() override { *alive = false; }

    // One utterance told as the decoder tells it: the sound starts; the words its search
    // follows, each time they change (empty: the search follows other speech), only to a holder
    // that takes them; the sound ends; then the decision, the phrase heard or, for a rejection,
    // the phrase the search came nearest to (the words stay as last told).
    void hear(const QStringList& followed, bool recognised, const QString& phrase, int phraseIndex) {
        if (events.soundStarted)
            events.soundStarted();
        if (events.phraseStarted)
            events.phraseStarted();
        QString told;
        qint64 heardMs = 0;
        for (const QString& words : followed) {
            heardMs += 300;
            if (words != told && events.hypothesis)
                events.hypothesis(words, heardMs);
            told = words;
        }
        if (events.soundEnded)
            events.soundEnded();
        if (events.utteranceEnded)
            events.utteranceEnded(recognised, phrase, phraseIndex, {});
    }
    void setEvents(platform::RecognizerEvents e) override { events = std::move(e); }
    bool loadGrammar(const QString& grammar, const QStringList& forms, QString* error) override {
        if (refuseGrammar) {
            *error = QStringLiteral("The grammar could not be loaded");
            jsgf.clear();
            return false;
        }
        jsgf = grammar;
        phrases = forms;
        return true;
    }
    bool setFreeDictation(bool, QString*) override { return true; }
    bool startListening(QString* error) override {
        if (noMicrophone) {
            *error = QStringLiteral("There is no sound input to record from");
            return false;
        }
        listening = true;
        return true;
    }
    void stopListening() override {
        if (const std::function<void()> hook = std::exchange(whileStopping, {})) {
            const std::shared_ptr<bool> stillHere = alive;
            const std::shared_ptr<bool> finished = finishedStopping;
            hook();
            *finished = *stillHere;
            if (!*stillHere)
                return;
        }
        listening = false;
    }
};

struct Harness {
    FakeRecognizer* fake = nullptr;
    bool refuseGrammar = false;
    bool noMicrophone = false;
    std::vector<platform::SpeechEngine> engines{{QStringLiteral("PocketSphinx en-us model"),
                                                 QStringLiteral("5prealpha"),
                                                 QStringLiteral("/models/en-us")}};
    QString setting;
    core::EditionBehaviour edition{};
    int checks = 0;
    QStringList boxes;
    SpeechEngineCheckOnce check{[this] { ++checks; }};

    SrServices services() {
        SrServices s;
        s.engines = [this] { return engines; };
        s.makeRecognizer = [this](const platform::SpeechEngine&, QString*) {
            auto recognizer = std::make_unique<FakeRecognizer>();
            recognizer->refuseGrammar = refuseGrammar;
            recognizer->noMicrophone = noMicrophone;
            fake = recognizer.get();
            return recognizer;
        };
        s.programSetting = [this](const QString& key) {
            return key.compare(QStringLiteral("srversion"), Qt::CaseInsensitive) == 0 ? setting : QString();
        };
        s.engineCheck = &check;
        s.plainBox = [this](const QString& text) { boxes.append(text); };
        s.edition = edition;
        return s;
    }
};

}  // namespace speech
