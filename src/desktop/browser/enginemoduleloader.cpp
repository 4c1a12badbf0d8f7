#include "desktop/browser/enginemoduleloader.h"

#include <unistd.h>

#include <QPluginLoader>

#include "desktop/browser/engineview.h"
#include "desktop/logging.h"

namespace desktop {
namespace {

EngineModule* loadEngineModule() {
    if (sandboxForbidsEngine(geteuid() == 0, qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                             qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        qCWarning(lcDesktop) << "Web pages cannot be shown: the browser engine does not run as root"
                                " with its sandbox on";
        return nullptr;
    }
    QPluginLoader loader(QStringLiteral("cp_webengine"));
    auto* module = qobject_cast<EngineModule*>(loader.instance());
    if (module == nullptr)
        qCWarning(lcDesktop) << "Web pages cannot be shown: the browser engine module is not available:"
                             << loader.errorString();
    return module;
}

}  // namespace

bool sandboxForbidsEngine(bool runningAsRoot, bool disableSandboxSet, const QByteArray& chromiumFlags) {
    return runningAsRoot && !disableSandboxSet && !chromiumFlags.split(' ').contains("--no-sandbox");
}

EngineModule* engineModule() {
    static EngineModule* const module = loadEngineModule();
    return module;
}

}  // namespace desktop
