/*
 * Reads and writes settings as text in one of two stores, an INI file or the registry, chosen anew
 * on each access by the program-wide mode. Program, edition and learner settings differ only in
 * the key path they build; readValue and writeValues then do the work for most of them.
 * getEditionFlag goes its own way, because in registry mode it may first have to copy the
 * installer's values to the current user. Learner passwords are stored through the same path as
 * hashes, and a clear-text one found there is replaced when it is checked.
 */
#include "core/settings/settingsstores.h"

#include <QFile>

#include "core/editions/editionlookups.h"
#include "core/learners/learnername.h"
#include "core/logging.h"
#include "core/settings/passwordhash.h"
#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "platform/ini/inifile.h"

namespace core {
namespace {

// Joined to the key path without a separator, as in "HKEY_CURRENT_USERSoftWare\abc". Reads and
// writes must join it alike, or values already in the file are no longer found.
const QString kIniRoot = QStringLiteral("HKEY_CURRENT_USER");
const QString kPasswordValue = QStringLiteral("Pass");

// Upper or lower case does not matter. Other texts, the empty one of a missing value included,
// count as false.
bool isTrue(const QString& text) {
    return text.toUpper() == u"TRUE";
}

bool iniMode() {
    return appState().modes.iniMode;
}

platform::IniFile iniFile() {
    return platform::IniFile(appState().modes.iniFileName);
}

}  // namespace

SettingsStores::SettingsStores(RegistryAccess& registry) : registry_(registry) {}

// The last four characters are taken for the extension: "abc.dll" gives "SoftWare\abc".
QString SettingsStores::programSettingsKey() {
    const QString& dll = appState().edition.resourceDllName;
    return QStringLiteral("SoftWare\\") + dll.left(dll.size() - 4).trimmed();
}

// Edition 2 with the suffix "x" gives "SoftWare\VelmoraLanguageProps\2x\". The closing separator
// matters, since learnerKey puts the learner's name directly behind it.
QString SettingsStores::editionSettingsKey(qint32 editionId) {
    return QStringLiteral("SoftWare\\VelmoraLanguageProps\\") + QString::number(editionId) +
           getPackSuffix(editionId) + u'\\';
}

QString SettingsStores::readValue(const QString& keyPath, const QString& name) const {
    if (iniMode())
        return iniFile().readString(kIniRoot + keyPath, name);
    Handle key = 0;
    QString text;
    // A key that does not open and a value that is missing both leave the text empty, so callers
    // cannot tell them from a stored empty text.
    if (registry_.registryOpenKey(platform::Registry::CurrentUser, keyPath, &key)) {
        registry_.registryQueryString(key, name, &text);
        registry_.registryCloseKey(key);
    }
    return text;
}

bool SettingsStores::writeValue(const QString& keyPath, const QString& name, const QString& text) {
    return writeValues(keyPath, {{name, text}});
}

// The values go to the store in a single call in either mode. In registry mode the key is created
// if need be and closed again whether or not the write worked. The warnings name the key path and
// not the values, since a value can be a password's hash.
bool SettingsStores::writeValues(const QString& keyPath, const Values& values) {
    if (iniMode()) {
        if (iniFile().writeStrings(kIniRoot + keyPath, values))
            return true;
        qCWarning(lcCore) << "cannot write the settings" << keyPath << "to" << appState().modes.iniFileName;
        return false;
    }
    Handle key = 0;
    if (!registry_.registryCreateKey(platform::Registry::CurrentUser, keyPath, QString(), &key)) {
        qCWarning(lcCore) << "cannot create the settings key" << keyPath;
        return false;
    }
    const bool written = registry_.registrySetStrings(key, values);
    if (!written)
        qCWarning(lcCore) << "cannot write the settings under" << keyPath;
    registry_.registryCloseKey(key);
    return written;
}

QString SettingsStores::flagText(bool flag) {
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

QString SettingsStores::storeFile() const {
    if (iniMode())
        return platform::resolvePath(appState().modes.iniFileName);
    return registry_.userFile();
}

QString SettingsStores::getProgramSetting(const QString& key) const {
    return readValue(programSettingsKey(), key);
}

bool SettingsStores::getProgramFlag(const QString& key) const {
    return isTrue(getProgramSetting(key));
}

void SettingsStores::setProgramSetting(const QString& key, const QString& text) {
    writeValue(programSettingsKey(), key, text);
}

void SettingsStores::setProgramFlag(const QString& key, bool flag) {
    setProgramSetting(key, flagText(flag));
}

bool SettingsStores::setProgramSettings(const Values& values) {
    return writeValues(programSettingsKey(), values);
}

QString SettingsStores::getEditionSetting(qint32 editionId, const QString& key) const {
    return readValue(editionSettingsKey(editionId), key);
}

bool SettingsStores::setEditionSetting(qint32 editionId, const QString& key, const QString& text) {
    return writeValue(editionSettingsKey(editionId), key, text);
}

// Creating the user's key is what makes the take-over happen once: getEditionFlag stops at that
// key from then on. The flag is written even when it is empty. The installer's key stays open, for
// the caller to close.
void SettingsStores::copyInstallerValues(Handle installerKey, const QString& editionKey,
                                         const QString& key, const QString& value) {
    Handle userKey = 0;
    if (!registry_.registryCreateKey(platform::Registry::CurrentUser, editionKey, QString(), &userKey))
        return;
    registry_.registrySetString(userKey, key, value);
    // The numbering must have no gap: with HardPath1, HardPath2 and HardPath4 only the first two
    // are copied.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("HardPath") + QString::number(n);
        QString folder;
        if (!registry_.registryQueryString(installerKey, name, &folder))
            break;
        registry_.registrySetString(userKey, name, folder);
    }
    registry_.registryCloseKey(userKey);
}

// Looks in the INI file alone in INI mode; otherwise in the current user's key, then in the
// installer's. A call can therefore write to the registry, once for each edition that still has no
// user key.
bool SettingsStores::getEditionFlag(qint32 editionId, const QString& key) {
    const QString editionKey = editionSettingsKey(editionId);
    if (iniMode())
        return isTrue(iniFile().readString(kIniRoot + editionKey, key));

    Handle userKey = 0;
    // The key decides, not the value: once it opens, a missing flag is false and the installer's
    // key is no longer asked.
    if (registry_.registryOpenKey(platform::Registry::CurrentUser, editionKey, &userKey)) {
        QString text;
        registry_.registryQueryString(userKey, key, &text);
        registry_.registryCloseKey(userKey);
        return isTrue(text);
    }

    // No key of the current user yet: take over the installer's copy once.
    bool result = false;
    Handle installerKey = 0;
    // Only a probe, closed at once. The answer is needed before the exception below, and the key
    // is opened again after it.
    const bool installerKeyOpens =
        registry_.registryOpenKey(platform::Registry::ClassesRoot, editionKey, &installerKey);
    if (installerKeyOpens)
        registry_.registryCloseKey(installerKey);

    // Level 200 of edition 2 may be installed under its own key ("...\200"): where the
    // installer's key is missing, that one is taken over. A fact of that setup kit, not a behaviour.
    if (editionId == 2 && appState().edition.packSorbenne == 200 && !installerKeyOpens) {
        Handle sharedKey = 0;
        if (registry_.registryOpenKey(platform::Registry::ClassesRoot,
                                      QStringLiteral("SoftWare\\VelmoraLanguageProps\\200"), &sharedKey)) {
            QString text;
            registry_.registryQueryString(sharedKey, key, &text);
            result = isTrue(text);
            copyInstallerValues(sharedKey, editionKey, key, text);
            registry_.registryCloseKey(sharedKey);
        }
    }
    // In the exception above this open fails as the probe did, and result carries the flag read
    // from the shared key. With no installer's key at all the answer is false and no user key is
    // made, so the next call searches again.
    if (!registry_.registryOpenKey(platform::Registry::ClassesRoot, editionKey, &installerKey))
        return result;
    QString text;
    registry_.registryQueryString(installerKey, key, &text);
    copyInstallerValues(installerKey, editionKey, key, text);
    registry_.registryCloseKey(installerKey);
    return isTrue(text);
}

// The trimming lets "user1" and " user1 " share one key, as they share one folder in
// PathManager::learnerFolder.
QString SettingsStores::learnerKey(qint32 editionId, const QString& learnerName) const {
    return editionSettingsKey(editionId) + learnerName.trimmed();
}

bool SettingsStores::setLearnerPassword(qint32 editionId, const QString& learnerName,
                                        const QString& password) {
    if (!isUsableLearnerName(learnerName))
        return false;
    QString stored;
    if (!password.isEmpty()) {
        stored = passwordhash::hashPassword(password);
        // This has to stop before the write: an empty text is how "no password" is stored, so a
        // failed hash would remove the protection the caller asked for.
        if (stored.isEmpty())
            return false;
    }
    return writeValue(learnerKey(editionId, learnerName), kPasswordValue, stored);
}

bool SettingsStores::hasLearnerPassword(qint32 editionId, const QString& learnerName) const {
    return isUsableLearnerName(learnerName) &&
           !readValue(learnerKey(editionId, learnerName), kPasswordValue).isEmpty();
}

// Three kinds of stored text are told apart in order: an empty one accepts only an empty entry, a
// hash is verified, and anything else is taken as clear text.
bool SettingsStores::checkLearnerPassword(qint32 editionId, const QString& learnerName,
                                          const QString& typed) {
    if (!isUsableLearnerName(learnerName))
        return false;
    const QString key = learnerKey(editionId, learnerName);
    const QString stored = readValue(key, kPasswordValue);
    if (stored.isEmpty())
        return typed.isEmpty();
    if (passwordhash::isHash(stored))
        return passwordhash::verifyPassword(stored, typed);
    // A password an older program kept in clear text: compare it this once and keep
    // only its hash from now on.
    const QString hash = passwordhash::hashPassword(stored);
    // The hash is made from the stored text and not from the entry, so a wrong entry converts it
    // too. If hashing fails, the value stays as it was and the next check tries again.
    if (!hash.isEmpty())
        writeValue(key, kPasswordValue, hash);
    return typed == stored;
}

// An empty file gives no sum, just like one that does not open, so 0 can only come from a file of
// zero bytes.
std::optional<qint32> SettingsStores::fileByteSum(const QString& pathText) {
    QFile file(platform::resolvePath(pathText));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    quint32 sum = 0;
    // The cast matters where char is signed: the bytes FF 01 add up to 256, where a signed FF
    // would count as -1 and give 0. The unsigned sum wraps at 2^32, and one above 2147483647 is
    // returned as a negative number.
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    return static_cast<qint32>(sum);
}

}  // namespace core
