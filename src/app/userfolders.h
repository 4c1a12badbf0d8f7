#pragma once
#include <QStandardPaths>
#include <QString>

// Where the program and the workbench keep a user's settings and learner data on this machine.
namespace app {

// The settings store (the user's registry keys).
inline QString registryFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/courseplayer/registry.ini");
}

// Keys an installer leaves for every user (HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE); empty when
// there is none.
inline QString machineKeysFile() {
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                  QStringLiteral("courseplayer/machine.ini"));
}

// The user's own words for the page editor's spell check, one word a line.
inline QString userDictionaryFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/courseplayer/userwords.dic");
}

inline QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/courseplayer");
}

}  // namespace app
