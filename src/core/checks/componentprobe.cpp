/*
 * Turns the platform's problem text into a status, where an empty text means installed.
 */
#include "core/checks/componentprobe.h"

#include "platform/components/components.h"

namespace core {

ComponentStatus SystemComponentProbe::speechRecognizer() const {
    const QString problem = platform::speechRecognizerProblem();
    return {problem.isEmpty(), problem, QStringLiteral("libpocketsphinx3, pocketsphinx-en-us")};
}

}  // namespace core
