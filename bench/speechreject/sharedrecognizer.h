#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/speech/speechdecoder.h"
#include "platform/speech/speechrecognizer.h"

namespace speechreject {

// One decoder heard by several speech objects at once: the speech object of each role-play
// level gets the same utterances, so every level is judged on one decode. Each speech object
// makes its recogniser through factory(); the grammar it loads goes to the shared decoder
// (every object loads the same one).
class SharedRecognizer {
public:
    explicit SharedRecognizer(std::unique_ptr<platform::SpeechDecoder> decoder);
    ~SharedRecognizer();

    platform::SpeechRecognizerFactory factory();
    // Feeds the samples in pieces of 20 ms, as the microphone gives them, and ends the stream.
    void hear(const std::vector<qint16>& samples);
    // Told of each utterance the decoder decided, before the speech objects are.
    std::function<void(const platform::DecodedUtterance&)> decided;
    // The words the decoder's search followed last in the utterance heard (none: other speech,
    // or no speech object takes them).
    QString followed;

private:
    class Branch;
    void listen();
    std::unique_ptr<platform::SpeechDecoder> decoder_;
    std::vector<Branch*> branches_;
};

}  // namespace speechreject
