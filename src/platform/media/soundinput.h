#pragma once
#include <QString>

namespace platform {

// The microphone a program hears when it names none: the sound server's default input (its
// default source). A monitor input, which hears what the server plays, is no microphone: where
// the server has nothing else it offers one as its default, and the learner has no microphone.
struct SoundInput {
    enum class State { NoServer, NoInput, Found };
    State state = State::NoServer;
    QString name;         // the server's name for the input
    QString description;  // what the learner knows it by
    // The input's level in percent of its normal level (100); the loudest channel's, where the
    // channels differ.
    int volumePercent = 0;
    QString reason;  // why there is no input, from the server
};

// Asks the sound server (SoundServer) for its default input; waits a few seconds at most.
SoundInput defaultSoundInput();

// Sets the input's level to `percent` of its normal level (0 to 100); the channels keep their
// balance. False, with `why`, when the server refused or did not answer.
bool setSoundInputVolume(const QString& name, int percent, QString* why = nullptr);

}  // namespace platform
