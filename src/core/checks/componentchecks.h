#pragma once
#include <QString>

namespace core {

class ComponentProbe;
class MessageBoxes;
class ProgramExit;

// The checks around the outside components and the screen. Where the Windows program
// started an installer from the program folder or the course disc, these tell the learner
// what to install instead: nothing is ever run from course media.
class ComponentChecks {
public:
    ComponentChecks(MessageBoxes& messages, ProgramExit& exit, const ComponentProbe& probe);

    // Before speech recognition starts: when the recogniser or its model is missing, asks
    // whether to install it; on OK tells what to install and ends the program, as the
    // Windows program ended to let its set-up run. Always false.
    bool checkSpeechEngine();

    // The screen is smaller than the course needs: says so and waits until the learner has
    // set the resolution; Cancel ends the program.
    void warnScreenResolution();

private:
    MessageBoxes& messages_;
    ProgramExit& exit_;
    const ComponentProbe& probe_;
};

// The texts the checks show.
namespace checktext {
inline const QString SpeechQuestion =
    QStringLiteral("Speech Engin Not Found, Do you want to install it now?");
QString installText(const QString& component, const QString& problem, const QString& packages);
}  // namespace checktext

}  // namespace core
