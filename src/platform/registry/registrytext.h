#pragma once
#include <QString>
#include <optional>

#include "platform/registry/registry.h"

// How registry value names and values are written as INI entries so that every text
// comes back exactly as it was stored: plain where the INI line keeps it as it is, else in
// double quotes with backslash escapes. Numbers are written "dword:" and eight hex digits,
// as the Windows registry export writes them; the unnamed value is "@".
namespace platform::registrytext {

QString encodeName(const QString& valueName);
QString encodeValue(const RegistryValue& value);
std::optional<RegistryValue> decodeValue(const QString& stored);

}  // namespace platform::registrytext
