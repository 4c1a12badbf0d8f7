#pragma once
#include "contracts/voicecommandhub.h"

namespace app {

// The popup holder's "VoiceCommand" menu hands its ticks to the voice-command hub.
class VoiceCommandMenuLink : public contracts::VoiceCommandMenuChoices {
public:
    explicit VoiceCommandMenuLink(contracts::VoiceCommandMenuTarget& hub) : hub_(hub) {}
    void voiceCommandChanged(bool ticked) override { hub_.voiceCommandChecked(ticked); }
    void freeDictationChanged(bool ticked) override { hub_.freeDictationStatus(ticked); }

private:
    contracts::VoiceCommandMenuTarget& hub_;
};

}  // namespace app
