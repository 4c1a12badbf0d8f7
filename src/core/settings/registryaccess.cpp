/*
 * Turns the registry layer's status codes into plain true or false and keeps the program's rules
 * for key paths and string values in one place. A key that registryOpenKey or registryCreateKey
 * hands out belongs to the caller, who gives it back with registryCloseKey.
 */
#include "core/settings/registryaccess.h"

#include "core/text/quotedtext.h"

namespace core {

RegistryAccess::RegistryAccess(platform::Registry& registry) : registry_(registry) {}

bool RegistryAccess::registryOpenKey(Handle root, const QString& subKey, Handle* key) {
    return registry_.openKey(root, subKey, key) == platform::Registry::Success;
}

bool RegistryAccess::registryCreateKey(Handle root, const QString& keyPath, const QString& subKey,
                                       Handle* key) {
    if (keyPath.isEmpty())
        return false;
    // "Soft" with "\A" or "A" gives "Soft\A". Only one leading separator is dropped.
    QString sub = subKey;
    if (sub.startsWith(u'\\'))
        sub.remove(0, 1);
    const QString path = sub.isEmpty() ? keyPath : keyPath + u'\\' + sub;
    return registry_.createKey(root, path, key) == platform::Registry::Success;
}

bool RegistryAccess::registryCloseKey(Handle key) {
    return registry_.closeKey(key) == platform::Registry::Success;
}

// On false the caller's text is left as it was, so a default put there beforehand survives a
// missing value or one of another type.
bool RegistryAccess::registryQueryString(Handle key, const QString& valueName, QString* text) {
    platform::RegistryValue value;
    if (registry_.queryValue(key, valueName, &value) != platform::Registry::Success ||
        value.type != platform::RegistryValue::Type::String)
        return false;
    *text = cutAtNul(value.text);
    return true;
}

bool RegistryAccess::registrySetString(Handle key, const QString& valueName, const QString& text) {
    return registrySetStrings(key, {{valueName, text}});
}

bool RegistryAccess::registrySetStrings(Handle key, const QList<std::pair<QString, QString>>& values) {
    if (key == 0)
        return false;
    // The values are gathered first because the layer saves per call; a call for each could leave
    // half of them written.
    platform::Registry::NamedValues strings;
    for (const auto& [name, text] : values)
        strings.append({name, platform::RegistryValue::string(text)});
    return registry_.setValues(key, strings) == platform::Registry::Success;
}

}  // namespace core
