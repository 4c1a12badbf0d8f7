/*
 * Decides whether this process may start the browser engine and hands out the module that makes
 * its views. engineModule asks the sandbox check first, so a process that fails it does not reach
 * the platform loader. loadEngineModule goes to the loader directly, without that check.
 */
#include "desktop/browser/enginemoduleloader.h"

#include <unistd.h>

#include "desktop/browser/engineview.h"
#include "desktop/logging.h"
#include "platform/runtime/programmodule.h"

namespace desktop {
namespace {

constexpr const char* EngineModuleKind = "browser engine module";

// Why this process may not start the engine; empty when it may. Asked once: the log says it once.
const QString& sandboxProblem() {
    // The static keeps the first answer for the life of the process, so a later change to these
    // environment variables has no effect here.
    static const QString problem = [] {
        if (!sandboxForbidsEngine(geteuid() == 0, qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                                  qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")))
            return QString();
        const QString text = QStringLiteral("the browser engine does not run as root with its sandbox on");
        qCWarning(lcDesktop).noquote() << "Web pages cannot be shown:" << text;
        return text;
    }();
    return problem;
}

}  // namespace

bool sandboxForbidsEngine(bool runningAsRoot, bool disableSandboxSet, const QByteArray& chromiumFlags) {
    // The flags are split at spaces and compared whole: "--a --no-sandbox" counts as sandbox off,
    // "--no-sandbox=1" does not.
    return runningAsRoot && !disableSandboxSet && !chromiumFlags.split(' ').contains("--no-sandbox");
}

EngineModule* engineModule(QString* error) {
    if (const QString& problem = sandboxProblem(); !problem.isEmpty()) {
        if (error != nullptr)
            *error = problem;
        return nullptr;
    }
    return platform::programModuleOf<EngineModule>(
        EngineModuleName, EngineModuleKind, lcDesktop,
        "Web pages cannot be shown: the browser engine module is not available:", error);
}

EngineModule* loadEngineModule(const QString& name, QString& error) {
    return platform::loadProgramModuleOf<EngineModule>(name, EngineModuleKind, error);
}

}  // namespace desktop
