#pragma once
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "core/settings/registryaccess.h"

namespace core {

// The program's two option stores:
//  - ProgramSettings, the player options of the edition's program, under
//    HKEY_CURRENT_USER "SoftWare\" + the resource library's name less its extension;
//  - EditionSettings, per edition id and pack, under HKEY_CURRENT_USER
//    "SoftWare\VelmoraLanguageProps\" + id + pack suffix + "\", with one sub-key per learner
//    holding that learner's password.
// In portable mode (IniMode) both live as sections of one INI file instead. Every read asks
// the store, which answers from its parsed file while the file is unchanged on disk (so a
// value another program wrote is read at once); every write is immediate. Flags are the
// texts "True" and "False" and read True exactly when the text, upper-cased, is "TRUE".
class SettingsStores {
public:
    using Handle = RegistryAccess::Handle;

    explicit SettingsStores(RegistryAccess& registry);

    QString getProgramSetting(const QString& key) const;
    bool getProgramFlag(const QString& key) const;
    void setProgramSetting(const QString& key, const QString& text);
    void setProgramFlag(const QString& key, bool flag);
    // Values of ProgramSettings (key, text) that one act of the user changes together.
    using Values = QList<std::pair<QString, QString>>;
    // Writes them in one save of the store: all of them land, or none. False when the store
    // could not be written (the reason is logged).
    bool setProgramSettings(const Values& values);
    // A flag as the stores write it: "True" or "False".
    static QString flagText(bool flag);

    QString getEditionSetting(qint32 editionId, const QString& key) const;
    // Where the current user has no key for the edition yet, the installer's copy under
    // HKEY_CLASSES_ROOT is taken over once (the flag read, and the hard-disk folders).
    bool getEditionFlag(qint32 editionId, const QString& key);
    // False when the store could not be written (the reason is logged).
    bool setEditionSetting(qint32 editionId, const QString& key, const QString& text);

    // Learner passwords are stored as Argon2id hashes in the value "Pass". A password found
    // in clear text (written by an older program) is accepted and replaced by its hash.
    // Names a path or key cannot safely hold are refused (false); false too when the store
    // could not be written.
    bool setLearnerPassword(qint32 editionId, const QString& learnerName, const QString& password);
    bool checkLearnerPassword(qint32 editionId, const QString& learnerName, const QString& typed);
    bool hasLearnerPassword(qint32 editionId, const QString& learnerName) const;

    // The file the stores are kept in (the INI file in portable mode), for a message that says
    // where a write failed.
    QString storeFile() const;

    // The store key paths (below HKEY_CURRENT_USER).
    static QString programSettingsKey();
    static QString editionSettingsKey(qint32 editionId);

    // The sum of all bytes of a file as a signed 32-bit value; none for a missing or empty file.
    static std::optional<qint32> fileByteSum(const QString& pathText);

private:
    QString readValue(const QString& keyPath, const QString& name) const;
    bool writeValue(const QString& keyPath, const QString& name, const QString& text);
    bool writeValues(const QString& keyPath, const Values& values);
    QString learnerKey(qint32 editionId, const QString& learnerName) const;
    void copyInstallerValues(Handle installerKey, const QString& editionKey, const QString& key,
                             const QString& value);

    RegistryAccess& registry_;
};

}  // namespace core
