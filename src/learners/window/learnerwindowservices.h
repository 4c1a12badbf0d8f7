#pragma once
#include <QString>
#include <QWidget>
#include <functional>

namespace contracts {
class VoiceCommandHub;
}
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
// the voice-command hub, the common dialogs (the export's and the import's file choices). `shown` gets each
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
};

// Shows the message in the program's box in the given style; returns the box's answer.
int showLearnerMessage(LearnerWindowServices& services, const LearnerMessage& message, int style = 1);

// Hands the words to the voice-command hub while voice commands are available and on.
void registerVoiceWords(LearnerWindowServices& services, const QString& words, int formId);

}  // namespace learners
