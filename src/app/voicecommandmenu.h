#pragma once
#include "contracts/voicecommandhub.h"
#include "launcher/allpacks/formpopup.h"

namespace app {

// The popup holder's "VoiceCommand" menu hands its ticks to the voice-command hub.
class VoiceCommandMenuLink : public launcher::VoiceCommandMenuChoices {
public:
    explicit VoiceCommandMenuLink(contracts::VoiceCommandMenuTarget& hub) : hub_(hub) {}
    void voiceCommandChanged(bool ticked) override { hub_.voiceCommandChecked(ticked); }
    void freeDictationChanged(bool ticked) override { hub_.freeDictationStatus(ticked); }

private:
    contracts::VoiceCommandMenuTarget& hub_;
};

}  // namespace app
