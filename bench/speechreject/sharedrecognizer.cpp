/*
 * Lets several recognisers share one decoder, so that a recording is decoded once and the outcome
 * reaches each of them. The recognisers from factory() enter themselves in the owner's list and
 * pass grammar and dictation settings straight to the one decoder, where they act for the others
 * too. hear() has listen() build the decoder's listener from that list, then feeds the samples,
 * and events fan out to the recognisers listening at that moment.
 */
#include "speechreject/sharedrecognizer.h"

#include <algorithm>
#include <span>

namespace speechreject {

// What one speech object sees: the shared decoder's events while it listens.
class SharedRecognizer::Branch : public platform::SpeechRecognizer {
public:
    Branch(SharedRecognizer& owner) : owner_(owner) { owner_.branches_.push_back(this); }
    // The owner's list holds plain pointers, so a branch takes itself out here; the owner must
    // outlive its branches.
    ~Branch() override { std::erase(owner_.branches_, this); }

    void setEvents(platform::RecognizerEvents events) override { events_ = std::move(events); }
    bool loadGrammar(const QString& jsgf, const QStringList& phrases, QString* error) override {
        return owner_.decoder_->setGrammar(jsgf, phrases, error);
    }
    bool setFreeDictation(bool on, QString* error) override { return owner_.decoder_->setFreeDictation(on, error); }
    bool startListening(QString*) override {
        listening_ = true;
        return true;
    }
    void stopListening() override { listening_ = false; }

    const platform::RecognizerEvents& events() const { return events_; }
    bool listening() const { return listening_; }

private:
    SharedRecognizer& owner_;
    platform::RecognizerEvents events_;
    bool listening_ = false;
};

SharedRecognizer::SharedRecognizer(std::unique_ptr<platform::SpeechDecoder> decoder) : decoder_(std::move(decoder)) {}

SharedRecognizer::~SharedRecognizer() = default;

// The decoder's listener: the words heard so far only when a speech object listening takes them
// (every speech object does).
void SharedRecognizer::listen() {
    const auto each = [this](const auto& call) {
        // Goes over a copy, since a handler that makes or drops a recogniser changes branches_ and
        // would invalidate the loop's iterators.
        for (Branch* branch : std::vector<Branch*>(branches_))
            if (branch->listening())
                call(branch->events());
    };
    platform::SpeechDecoder::Listener listener;
    listener.speechStarted = [this, each] {
        followed.clear();
        each([](const platform::RecognizerEvents& e) {
            if (e.soundStarted)
                e.soundStarted();
        });
    };
    // Settled once for each hear(): with no taker at this point the decoder gets no hypothesis
    // handler, and followed stays empty throughout.
    if (std::any_of(branches_.begin(), branches_.end(),
                    [](const Branch* b) { return b->listening() && b->events().hypothesis; })) {
        listener.hypothesis = [this, each](const QString& words, qint64 heardMs) {
            followed = words;
            each([&](const platform::RecognizerEvents& e) {
                if (e.hypothesis)
                    e.hypothesis(words, heardMs);
            });
        };
    }
    listener.utteranceEnded = [this, each](const platform::DecodedUtterance& u) {
        if (decided)
            decided(u);
        each([&](const platform::RecognizerEvents& e) {
            if (e.soundEnded)
                e.soundEnded();
            // A rejected utterance still brings words and an index, those of the nearest phrase,
            // so a handler has to look at the first argument.
            if (e.utteranceEnded)
                e.utteranceEnded(u.recognised, u.recognised ? u.words : u.nearestWords,
                                 u.recognised ? u.phraseIndex : u.nearestIndex, u.audio);
        });
    };
    decoder_->setListener(std::move(listener));
}

platform::SpeechRecognizerFactory SharedRecognizer::factory() {
    return [this](const platform::SpeechEngine&, QString*) -> std::unique_ptr<platform::SpeechRecognizer> {
        return std::make_unique<Branch>(*this);
    };
}

void SharedRecognizer::hear(const std::vector<qint16>& samples) {
    followed.clear();
    listen();
    // 882 samples are 20 ms at 44.1 kHz; the last piece takes what is left, so 2000 samples go in
    // as 882, 882 and 236.
    for (size_t at = 0; at < samples.size(); at += 882)
        decoder_->feed(std::span(samples).subspan(at, std::min<size_t>(882, samples.size() - at)));
    decoder_->finish();
}

}  // namespace speechreject
