#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/speech/microphonerecognizer.h"
#include "platform/components/components.h"
#include "platform/speech/speechdecoder.h"
#include "speech/recognition/sr.h"

namespace speech {

// A recogniser over the real decoder that hears the samples the test feeds it while it listens,
// and raises the events the microphone recogniser raises.
class FedRecognizer : public platform::SpeechRecognizer {
public:
    explicit FedRecognizer(std::unique_ptr<platform::SpeechDecoder> decoder) : decoder_(std::move(decoder)) {}
    void setEvents(platform::RecognizerEvents events) override {
        events_ = std::move(events);
        decoder_->setListener(platform::listenerRaising(&events_));
    }
    bool loadGrammar(const QString& jsgf, const QStringList& phrases, QString* error) override {
        return decoder_->setGrammar(jsgf, phrases, error);
    }
    bool setFreeDictation(bool on, QString* error) override { return decoder_->setFreeDictation(on, error); }
    bool startListening(QString*) override {
        if (!listening_) {
            listening_ = true;
            if (events_.streamStarted)
                events_.streamStarted();
        }
        return true;
    }
    void stopListening() override {
        if (!listening_)
            return;
        listening_ = false;
        decoder_->finish();
        if (events_.streamEnded)
            events_.streamEnded();
    }

    // In pieces of 20 ms, as the microphone gives them; an utterance still open ends with the
    // samples.
    void hear(const std::vector<qint16>& samples) {
        if (!listening_)
            return;
        for (std::size_t at = 0; at < samples.size(); at += 882)
            decoder_->feed(std::span(samples).subspan(at, std::min<std::size_t>(882, samples.size() - at)));
        decoder_->finish();
    }

private:
    std::unique_ptr<platform::SpeechDecoder> decoder_;
    platform::RecognizerEvents events_;
    bool listening_ = false;
};

// Speech services whose recogniser is a FedRecognizer over this machine's model; `made` is
// pointed at the last one made.
inline SrServices fedRecognizerServices(FedRecognizer*& made) {
    SrServices services;
    services.engines = [] {
        return std::vector<platform::SpeechEngine>{
            {QStringLiteral("PocketSphinx en-us model"), QString(), platform::defaultSpeechModelFolder()}};
    };
    services.makeRecognizer = [&made](const platform::SpeechEngine& engine,
                                      QString* error) -> std::unique_ptr<platform::SpeechRecognizer> {
        std::unique_ptr<platform::SpeechDecoder> decoder = platform::SpeechDecoder::create(engine.modelFolder, error);
        if (!decoder)
            return nullptr;
        auto recognizer = std::make_unique<FedRecognizer>(std::move(decoder));
        made = recognizer.get();
        return recognizer;
    };
    return services;
}

}  // namespace speech
