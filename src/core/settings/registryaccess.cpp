#include "core/settings/registryaccess.h"

#include "core/text/quotedtext.h"

namespace core {

RegistryAccess::RegistryAccess(platform::Registry& registry) : registry_(registry) {}

void RegistryAccess::record(Handle key) {
    keys_.insert(key, registry_.keyPath(key));
}

bool RegistryAccess::registryOpenKey(Handle root, const QString& subKey, Handle* key) {
    if (registry_.openKey(root, subKey, key) != platform::Registry::Success)
        return false;
    record(*key);
    return true;
}

bool RegistryAccess::registryCreateKey(Handle root, const QString& keyPath, const QString& subKey,
                                       Handle* key) {
    if (keyPath.isEmpty())
        return false;
    QString sub = subKey;
    if (sub.startsWith(u'\\'))
        sub.remove(0, 1);
    const QString path = sub.isEmpty() ? keyPath : keyPath + u'\\' + sub;
    if (registry_.createKey(root, path, key) != platform::Registry::Success)
        return false;
    record(*key);
    return true;
}

bool RegistryAccess::registryCloseKey(Handle key) {
    return registry_.closeKey(key) == platform::Registry::Success;
}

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
    platform::Registry::NamedValues strings;
    for (const auto& [name, text] : values)
        strings.append({name, platform::RegistryValue::string(text)});
    return registry_.setValues(key, strings) == platform::Registry::Success;
}

long RegistryAccess::registryEnumSubKey(Handle key, int index, QString* name) {
    QString found;
    const long status = registry_.enumKey(key, index, &found);
    if (status == platform::Registry::Success)
        *name = cutAtNul(found);
    return status;
}

QString RegistryAccess::registryRootName(Handle key) const {
    const QString root = platform::Registry::rootName(key);
    if (!root.isEmpty())
        return root;
    return keys_.value(key);
}

}  // namespace core
