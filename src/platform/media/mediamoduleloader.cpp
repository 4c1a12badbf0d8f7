#include "platform/logging.h"
#include "platform/media/mediamodule.h"
#include "platform/runtime/programmodule.h"

namespace platform {

MediaModule* loadMediaModule(const QString& name, QString& error) {
    return loadProgramModuleOf<MediaModule>(name, "media module", error);
}

// The warm-up thread may be the first to ask: the module is loaded once, whichever thread comes
// first, and the other waits for it.
MediaModule* programMedia(QString& error) {
    return programModuleOf<MediaModule>(MediaModuleName, "media module", lcPlatform,
                                        "the media module does not load, no sound or film can play:", &error);
}

}  // namespace platform
