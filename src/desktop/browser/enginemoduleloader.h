#pragma once
#include <QByteArray>

namespace desktop {

class EngineModule;

// Chromium will not run as root with its sandbox on: it ends the whole program instead. The
// sandbox is off when QTWEBENGINE_DISABLE_SANDBOX is set (to anything) or the engine's flags
// hold "--no-sandbox"; the program never turns it off itself (the test programs do).
bool sandboxForbidsEngine(bool runningAsRoot, bool disableSandboxSet, const QByteArray& chromiumFlags);

// The browser engine module, loaded on the first call from the program folder (or another of
// the application's library paths). Null, with the reason logged once, where the engine cannot
// run: the module is missing or broken, or the sandbox forbids it.
EngineModule* engineModule();

}  // namespace desktop
