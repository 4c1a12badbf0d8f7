/*
 * Loads libpulse at run time and looks up the functions the program calls, keeping the result in
 * one function-local static. openPulseLibrary() reports whether that worked, while pulse() hands
 * out the table unchecked, with null pointers where the lookup did not succeed. A failure is kept
 * like a success, so the library is not tried again in the same process.
 */
#include "platform/media/pulselibrary.h"

#include <dlfcn.h>

#include "platform/logging.h"

namespace platform {

namespace {

struct Opened {
    PulseLibrary library;
    bool ok = false;
    QString why;
};

Opened open() {
    Opened opened;
    // The library's own name, as the package installs it; it stays open for the process.
    void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        opened.why = QStringLiteral("libpulse cannot be opened: %1").arg(QString::fromLocal8Bit(dlerror()));
        qCWarning(lcPlatform).noquote() << "No sound server can be used:" << opened.why;
        return opened;
    }
// Each listed name becomes one lookup, its pointer type taken from the header's declaration. The
// lookups go on after a missing function, but `why` keeps the first name.
#define COURSEPLAYER_PULSE_FIND(name)                                                                  \
    opened.library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                  \
    if (opened.library.name == nullptr && opened.why.isEmpty())                                        \
        opened.why = QStringLiteral("libpulse has no function %1").arg(QLatin1String(#name));
    COURSEPLAYER_PULSE_FUNCTIONS(COURSEPLAYER_PULSE_FIND)
#undef COURSEPLAYER_PULSE_FIND
    opened.ok = opened.why.isEmpty();
    if (!opened.ok)
        qCWarning(lcPlatform).noquote() << "No sound server can be used:" << opened.why;
    return opened;
}

const Opened& opened() {
    static const Opened library = open();
    return library;
}

}  // namespace

const PulseLibrary* openPulseLibrary(QString* why) {
    const Opened& library = opened();
    if (!library.ok && why != nullptr)
        *why = library.why;
    return library.ok ? &library.library : nullptr;
}

const PulseLibrary& pulse() {
    return opened().library;
}

}  // namespace platform
