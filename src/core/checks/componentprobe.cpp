#include "core/checks/componentprobe.h"

#include "platform/components/components.h"

namespace core {

ComponentStatus SystemComponentProbe::mediaPlayback() const {
    const QString problem = platform::mediaPlaybackProblem();
    return {problem.isEmpty(), problem,
            QStringLiteral("libqt6multimedia6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")};
}

ComponentStatus SystemComponentProbe::speechRecognizer() const {
    const QString problem = platform::speechRecognizerProblem();
    return {problem.isEmpty(), problem, QStringLiteral("libpocketsphinx3, pocketsphinx-en-us")};
}

}  // namespace core
