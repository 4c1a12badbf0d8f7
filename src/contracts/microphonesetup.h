#pragma once
#include <QString>

namespace contracts {

// The microphone set-up window the speech engine's "MicTraining" dialog stands for: the sound
// server's input, its volume and a level meter while the learner speaks.
class MicrophoneSetup {
public:
    virtual ~MicrophoneSetup() = default;
    // Shows it modally, above the window on top, with `title`; returns when the learner closes it.
    virtual void showMicrophoneSetup(const QString& title) = 0;
};

}  // namespace contracts
