#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "platform/ini/inidocument.h"

namespace platform {

// A registry value as the program stores it: nearly always a string; a number only where
// another program left one (the program reads that as a missing string).
struct RegistryValue {
    enum class Type { String, Dword };
    Type type = Type::String;
    QString text;
    quint32 number = 0;

    static RegistryValue string(const QString& text) { return {Type::String, text, 0}; }
    static RegistryValue dword(quint32 number) { return {Type::Dword, QString(), number}; }
    bool operator==(const RegistryValue&) const = default;
};

// The registry keys the program uses, kept in INI files: one section per key, named by the
// key's full path ("HKEY_CURRENT_USER\SoftWare\..."), one entry per value. The current
// user's keys live in a file readable by the user alone; the machine-wide roots
// (HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE), where an installer leaves its copy, are read from
// a second file and are read-only here. Key and value names match without regard to case,
// as in the Windows registry. Every call asks the files: their parsed documents are kept
// between calls and read again only when a file changed (readIniDocument), so a value another
// program wrote is never missed. Every change is saved at once, atomically, read and saved under
// the store's folder lock (FolderWriteLock), so that the editions running side by side never
// write a value back over one another program saved in between.
//
// The calls answer with the Windows status codes the callers test.
class Registry {
public:
    using Handle = quint32;
    static constexpr Handle ClassesRoot = 0x80000000;
    static constexpr Handle CurrentUser = 0x80000001;
    static constexpr Handle LocalMachine = 0x80000002;
    static constexpr Handle Users = 0x80000003;

    static constexpr long Success = 0;
    static constexpr long FileNotFound = 2;
    static constexpr long AccessDenied = 5;
    static constexpr long InvalidHandle = 6;
    static constexpr long NoMoreItems = 259;

    Registry(QString userFile, QString machineFile);

    long openKey(Handle parent, const QString& subKey, Handle* key);
    long createKey(Handle parent, const QString& subKey, Handle* key);
    long closeKey(Handle key);
    long queryValue(Handle key, const QString& valueName, RegistryValue* value) const;
    long setValue(Handle key, const QString& valueName, const RegistryValue& value);
    // Several values of one key in one save of the store: all of them land, or none.
    using NamedValues = QList<std::pair<QString, RegistryValue>>;
    long setValues(Handle key, const NamedValues& values);
    long deleteValue(Handle key, const QString& valueName);
    long enumKey(Handle key, int index, QString* name) const;

    // The full path of an open key or a root ("HKEY_CURRENT_USER\SoftWare\X"); empty when
    // the handle is not open.
    QString keyPath(Handle key) const;
    static QString rootName(Handle root);  // empty for anything but the four roots

    const QString& userFile() const { return userFile_; }

private:
    std::optional<QString> pathOf(Handle key) const;
    bool isWritable(const QString& fullPath) const;
    const QString& fileOf(const QString& fullPath) const;
    IniDocument load(const QString& file) const;
    std::optional<IniDocument> loadForChange() const;  // the user file; none when unreadable
    bool save(const QString& file, const IniDocument& document) const;
    bool keyExists(const QString& fullPath) const;
    Handle newHandle(const QString& fullPath);

    QString userFile_;
    QString machineFile_;
    QHash<Handle, QString> open_;
    Handle nextHandle_ = 0x100;
};

}  // namespace platform
