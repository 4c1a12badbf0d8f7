#include "platform/logging.h"
#include "platform/media/mediamodule.h"
#include "platform/runtime/programmodule.h"

namespace platform {

MediaModule* programMedia(QString& error) {
    struct Loaded {
        MediaModule* media = nullptr;
        QString error;
    };
    // The warm-up thread may be the first to ask: a function-local static is made once, whichever
    // thread comes first, and the other waits for it.
    static const Loaded loaded = [] {
        Loaded result;
        result.media = loadProgramModuleOf<MediaModule>(QString::fromLatin1(MediaModuleName), "media module",
                                                        result.error);
        if (result.media == nullptr)
            qCWarning(lcPlatform).noquote() << "the media module does not load, no sound or film can play:"
                                            << result.error;
        return result;
    }();
    error = loaded.error;
    return loaded.media;
}

}  // namespace platform
