#pragma once
#include <QList>
#include <QString>
#include <utility>

#include "platform/registry/registry.h"

namespace core {

// The program's registry routines over the registry layer.
class RegistryAccess {
public:
    using Handle = platform::Registry::Handle;

    explicit RegistryAccess(platform::Registry& registry);

    bool registryOpenKey(Handle root, const QString& subKey, Handle* key);
    // Opens or creates keyPath + "\" + subKey (keyPath alone for an empty sub-key);
    // false for an empty key path. A leading "\" of the sub-key is dropped.
    bool registryCreateKey(Handle root, const QString& keyPath, const QString& subKey, Handle* key);
    bool registryCloseKey(Handle key);
    // True when the value exists and is a string; the text is cut at its first NUL.
    bool registryQueryString(Handle key, const QString& valueName, QString* text);
    bool registrySetString(Handle key, const QString& valueName, const QString& text);
    // Several string values of one key in one save of the store: all of them land, or none.
    bool registrySetStrings(Handle key, const QList<std::pair<QString, QString>>& values);
    // The file that holds the current user's keys.
    const QString& userFile() const { return registry_.userFile(); }

private:
    platform::Registry& registry_;
};

}  // namespace core
