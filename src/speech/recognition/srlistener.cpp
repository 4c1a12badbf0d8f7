/*
 * Ties a holder's callbacks to one SR. The constructor connects them, listen() copies the request
 * into the SR before init() reads it, and the destructor ends both.
 */
#include "speech/recognition/srlistener.h"

namespace speech {

SrListener::SrListener(SrServices services, contracts::HeardSpeech heard) : sr_(new SR(std::move(services))) {
    // Calling an empty std::function throws, so a callback the holder left out is not connected.
    if (heard.recognized)
        QObject::connect(sr_, &SR::phraseRecognized, sr_, heard.recognized);
    if (heard.falseRecognized)
        QObject::connect(sr_, &SR::phraseFalseRecognized, sr_, heard.falseRecognized);
    if (heard.hypothesis)
        QObject::connect(sr_, &SR::hypothesis, sr_, heard.hypothesis);
}

SrListener::~SrListener() {
    sr_->stopSR();
    if (!listened_) {
        delete sr_;
        return;
    }
    QObject::disconnect(sr_, nullptr, nullptr, nullptr);
    sr_->deleteLater();
}

bool SrListener::listen(const contracts::ListeningRequest& request) {
    sr_->srSentence = request.sentence;
    sr_->srWordCommands = request.wordCommands;
    sr_->voiceCommand = request.voiceCommand;
    sr_->justRolePlay = request.justRolePlay;
    // Set before init(), whatever its result: a holder that destroys this listener from an event
    // sent during init() then gets the deferred deletion, not a delete under the sender.
    listened_ = true;
    return sr_->init();
}

QStringList SrListener::engineDescriptions() const {
    QStringList items;
    QStringList versions;
    sr_->fillSrEngineListBox(items, versions);
    return items;
}

contracts::SpeechListenerFactory srListenerFactory(std::function<SrServices()> services) {
    return [services = std::move(services)](
               contracts::HeardSpeech heard) -> std::unique_ptr<contracts::SpeechListener> {
        return std::make_unique<SrListener>(services ? services() : SrServices{}, std::move(heard));
    };
}

}  // namespace speech
