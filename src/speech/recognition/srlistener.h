#pragma once
#include "contracts/speechlistener.h"
#include "speech/recognition/sr.h"

namespace speech {

// The speech-recognition object behind the listener that windows outside the speech library
// hold: each call goes to one SR, and the SR's events go to the holder's functions.
class SrListener : public contracts::SpeechListener {
public:
    SrListener(SrServices services, contracts::HeardSpeech heard);
    // Stops the recogniser. One that has listened may be sending an event now (its holder goes
    // on a recognition): it goes after that event, telling no one.
    ~SrListener() override;

    bool listen(const contracts::ListeningRequest& request) override;
    QString reason() const override { return sr_->reason(); }
    void resume() override { sr_->startSR(); }
    void pause() override { sr_->stopSR(); }
    void setMuted(bool muted) override { sr_->setDisableMic(muted); }
    QStringList engineDescriptions() const override;
    void showEngineDialog(const QString& uiType) override { sr_->displayMicWizard(uiType); }

    const SR& sr() const { return *sr_; }

private:
    SR* sr_;
    bool listened_ = false;
};

// A factory of such listeners over the services `services` gives at each call.
contracts::SpeechListenerFactory srListenerFactory(std::function<SrServices()> services);

}  // namespace speech
