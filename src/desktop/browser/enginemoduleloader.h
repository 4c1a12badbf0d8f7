#pragma once
#include <QByteArray>
#include <QString>

namespace desktop {

class EngineModule;

// Chromium will not run as root with its sandbox on: it ends the whole program instead. The
// sandbox is off when QTWEBENGINE_DISABLE_SANDBOX is set (to anything) or the engine's flags
// hold "--no-sandbox"; the program never turns it off itself (the test programs do).
bool sandboxForbidsEngine(bool runningAsRoot, bool disableSandboxSet, const QByteArray& chromiumFlags);

// The browser engine module, loaded on the first call from the program folder (or another of
// the application's library paths) and kept for the process. Null where the engine cannot run:
// the module is missing, broken or another module, or the sandbox forbids it; the log says why
// once, and `error`, when asked for, at every call.
EngineModule* engineModule(QString* error = nullptr);

// The module of that name as the engine's, loaded as engineModule loads it; null with the
// reason in `error`.
EngineModule* loadEngineModule(const QString& name, QString& error);

inline constexpr const char* EngineModuleName = "cp_webengine";

}  // namespace desktop
