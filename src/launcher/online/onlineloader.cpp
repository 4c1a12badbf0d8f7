/*
 * Gets the online module by name through the platform's module helpers and has it make fetches
 * limited in bytes and time.
 */
#include "launcher/logging.h"
#include "launcher/online/boundedfetch.h"
#include "platform/runtime/programmodule.h"

namespace launcher {

OnlineModule* loadOnlineModule(const QString& name, QString& error) {
    return platform::loadProgramModuleOf<OnlineModule>(name, "online module", error);
}

// Returns null when the module is not available, so callers must test the pointer before fetching.
std::unique_ptr<BoundedFetch> makeBoundedFetch(qint64 maxBytes, int timeoutMs, QString& error) {
    OnlineModule* online = platform::programModuleOf<OnlineModule>(
        OnlineModuleName, "online module", lcLauncher, "Nothing can be fetched: the online module is not available:",
        &error);
    return online != nullptr ? online->makeFetch(maxBytes, timeoutMs) : nullptr;
}

}  // namespace launcher
