#pragma once
#include <QString>
#include <QWidget>
#include <functional>

#include "contracts/speechlistener.h"
#include "contracts/voicecommandhub.h"

class QPushButton;

namespace contracts {
class MediaViewers;
class VoiceCommandHub;
}  // namespace contracts
namespace core {
class CommonDialogs;
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core

namespace learners {

struct LearnerMessage;

// What the learner windows use of the program: the settings stores (passwords), the path
// manager (the list and the folders), the program's message box with its numbered texts, and
// the voice-command hub, the common dialogs (the file choices of the export, the import, the
// backup and the restore). `shown` gets each
// learner window as soon as it is shown modally (scripted runs and tests answer it from there).
struct LearnerWindowServices {
    core::SettingsStores& settings;
    core::PathManager& paths;
    core::MessageBoxes& messages;
    // The numbered text: "msg.bin" of the course, else the program's string resources.
    std::function<QString(int number)> messageText;
    contracts::VoiceCommandHub& voiceCommands;
    std::function<void(QWidget& window)> shown;
    core::CommonDialogs* dialogs = nullptr;
    // The settings dialog's speech engine list and engine dialogs.
    contracts::SpeechListenerFactory speech;
    // The web-link opener the settings dialog's help page opens in.
    contracts::MediaViewers* webLinks = nullptr;
    // Loads (true) or unloads (false) the voice-command hub; empty while the hub is not built.
    std::function<void(bool load)> voiceCommandHubSeam;
    // The settings' device choice set on the page sounds: the wave device (true, "WMP" off) or
    // the media player.
    std::function<void(bool waveDevice)> setPageSoundDevice;
};

// Shows the message in the program's box in the given style; returns the box's answer.
int showLearnerMessage(LearnerWindowServices& services, const LearnerMessage& message, int style = 1);

// Hands the words and the window's actions for them to the voice-command hub while voice
// commands are available and on.
void registerVoiceWords(LearnerWindowServices& services, const QString& words, int formId,
                        contracts::VoiceCommandBinding binding);

// Binds the voice-command action `action` to a click of `button` (a disabled button does
// nothing; a button gone by then neither).
void bindVoicePushButton(contracts::VoiceCommandBinding& binding, const QString& action, QPushButton* button);

}  // namespace learners
