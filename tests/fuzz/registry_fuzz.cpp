// The settings store's files from outside: the current user's key file and the installer's
// machine-wide key file are read through the registry calls the program makes, and a value is
// written and read again.
//
// Input: the user file and the machine file as length-prefixed parts, then a key path and a
// value name (length-prefixed) and a value text (the rest), all UTF-8.
//
// Properties: a string or number the store wrote reads back exactly, whatever characters it
// holds; the stored form of a value decodes to the value.
#include "fuzz/support/fuzzinput.h"
#include "platform/registry/registry.h"
#include "platform/registry/registrytext.h"

namespace {

using platform::Registry;
using platform::RegistryValue;

// Keys opened and values asked for per input.
constexpr int MaxKeys = 8;

void readKeys(Registry& registry, Registry::Handle root, int depth) {
    for (int i = 0; i < MaxKeys; ++i) {
        QString name;
        if (registry.enumKey(root, i, &name) != Registry::Success)
            break;
        Registry::Handle key = 0;
        FUZZ_CHECK(registry.openKey(root, name, &key) == Registry::Success);
        RegistryValue value;
        registry.queryValue(key, QString(), &value);
        registry.queryValue(key, name, &value);
        if (depth > 0)
            readKeys(registry, key, depth - 1);
        registry.closeKey(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    const QByteArray userFile = parts.next();
    const QByteArray machineFile = parts.next();
    const QString keyPath = QString::fromUtf8(parts.next());
    const QString valueName = QString::fromUtf8(parts.next());
    const QString text = QString::fromUtf8(parts.rest());

    const RegistryValue string = RegistryValue::string(text);
    FUZZ_CHECK(platform::registrytext::decodeValue(platform::registrytext::encodeValue(string)) == string);
    const RegistryValue number = RegistryValue::dword(static_cast<quint32>(qHash(text)));
    FUZZ_CHECK(platform::registrytext::decodeValue(platform::registrytext::encodeValue(number)) == number);

    Registry registry(fuzzing::writeFile(QStringLiteral("user.reg"), userFile),
                      fuzzing::writeFile(QStringLiteral("machine.reg"), machineFile));
    readKeys(registry, Registry::CurrentUser, 2);
    readKeys(registry, Registry::LocalMachine, 1);
    readKeys(registry, Registry::ClassesRoot, 1);

    Registry::Handle key = 0;
    if (registry.createKey(Registry::CurrentUser, keyPath, &key) != Registry::Success)
        return 0;
    for (const RegistryValue& value : {string, number}) {
        if (registry.setValue(key, valueName, value) != Registry::Success)
            continue;
        RegistryValue stored;
        FUZZ_CHECK(registry.queryValue(key, valueName, &stored) == Registry::Success);
        FUZZ_CHECK(stored == value);
    }
    registry.deleteValue(key, valueName);
    registry.closeKey(key);
    return 0;
}
