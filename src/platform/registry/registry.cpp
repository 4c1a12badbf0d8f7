/*
 * Answers registry calls from two INI documents. A call first turns its handle into a full key
 * path; the root of that path picks the file, and the section named by the path holds the values.
 * Queries load the document without a lock, while a change takes the folder lock, loads the user's
 * document, alters it in memory and saves it. Open handles are a table in memory from number to
 * path, so they are not tied to the section still being there.
 */
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/guardedsave.h"
#include "platform/ini/inifilecache.h"
#include "platform/logging.h"
#include "platform/registry/registrytext.h"

namespace platform {
namespace {

bool sameKeyName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "a\\b\" and "\a\b" both name the key path "a\b".
QString normalizedKeyPath(const QString& path) {
    QStringList parts;
    for (const QString& part : path.split(u'\\')) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u'\\');
}

QString joinPath(const QString& base, const QString& subKey) {
    const QString sub = normalizedKeyPath(subKey);
    // An empty subkey names the base key itself, so opening it gives a further handle to the same
    // path.
    return sub.isEmpty() ? base : base + u'\\' + sub;
}

}  // namespace

Registry::Registry(QString userFile, QString machineFile)
    : userFile_(std::move(userFile)), machineFile_(std::move(machineFile)) {}

// The empty answer matters to pathOf and closeKey, which use it to tell an opened handle from a
// root.
QString Registry::rootName(Handle root) {
    switch (root) {
    case ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Users:
        return QStringLiteral("HKEY_USERS");
    default:
        return {};
    }
}

// Roots are answered before the table is asked, so they count as open without ever being opened.
std::optional<QString> Registry::pathOf(Handle key) const {
    const QString root = rootName(key);
    if (!root.isEmpty())
        return root;
    const auto found = open_.constFind(key);
    if (found == open_.constEnd())
        return std::nullopt;
    return *found;
}

QString Registry::keyPath(Handle key) const {
    return pathOf(key).value_or(QString());
}

// Only the first part of the path decides, so a whole tree is writable or not. fileOf relies on
// the same test, which keeps every writable key in the user file.
bool Registry::isWritable(const QString& fullPath) const {
    const QString root = fullPath.section(u'\\', 0, 0);
    return sameKeyName(root, rootName(CurrentUser)) || sameKeyName(root, rootName(Users));
}

const QString& Registry::fileOf(const QString& fullPath) const {
    return isWritable(fullPath) ? userFile_ : machineFile_;
}

// A file that cannot be read counts as an empty document here, so its keys and values are simply
// not found.
IniDocument Registry::load(const QString& file) const {
    return readIniDocument(file, IniEncoding::Utf8).value_or(IniDocument());
}

// Unlike load(), this does not fall back to an empty document: saving one after a failed read
// would wipe every other setting in the store.
std::optional<IniDocument> Registry::loadForChange() const {
    auto document = readIniDocument(userFile_, IniEncoding::Utf8);
    if (!document)
        qCWarning(lcPlatform) << "cannot read the settings store" << userFile_ << "- it is left unchanged";
    return document;
}

bool Registry::save(const QString& file, const IniDocument& document) const {
    // The folder holds nothing but this store: keep it private as well as the file.
    const QString folder = QFileInfo(file).absolutePath();
    // Only a folder made here has its permissions set; one that was there before keeps its own.
    if (!QDir(folder).exists() && makeFolders(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString error;
    if (!saveFileAtomically(file, document.serialize().toUtf8(), FileAccess::OwnerOnly, &error)) {
        qCWarning(lcPlatform) << "cannot save the settings store" << file << error;
        return false;
    }
    return true;
}

bool Registry::keyExists(const QString& fullPath) const {
    if (!fullPath.contains(u'\\'))
        return true;  // a root always exists
    // The closing backslash keeps "HKEY_CURRENT_USER\Soft" from matching the section
    // "HKEY_CURRENT_USER\SoftWare". A key also exists when only a section below it does, as a
    // parent need not have a section of its own.
    const QString prefix = fullPath + u'\\';
    for (const QString& section : load(fileOf(fullPath)).sectionNames()) {
        if (sameKeyName(section, fullPath) || section.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Registry::Handle Registry::newHandle(const QString& fullPath) {
    // Numbers count up from 0x100 instead of being reused, so a closed handle does not soon come
    // to mean another key. Each open gets its own number, even for a path already open.
    const Handle handle = nextHandle_++;
    open_.insert(handle, fullPath);
    return handle;
}

long Registry::openKey(Handle parent, const QString& subKey, Handle* key) {
    const auto base = pathOf(parent);
    if (!base)
        return InvalidHandle;
    const QString fullPath = joinPath(*base, subKey);
    if (!keyExists(fullPath))
        return FileNotFound;
    *key = newHandle(fullPath);
    return Success;
}

long Registry::createKey(Handle parent, const QString& subKey, Handle* key) {
    const auto base = pathOf(parent);
    if (!base)
        return InvalidHandle;
    const QString fullPath = joinPath(*base, subKey);
    // A key that exists is opened even under a read-only root; write access and the lock matter
    // only when a section has to be added.
    if (!keyExists(fullPath)) {
        if (!isWritable(fullPath))
            return AccessDenied;
        const FolderWriteLock lock(QFileInfo(userFile_).absolutePath());
        if (!lock.isHeld())
            return AccessDenied;
        auto document = loadForChange();
        // A failed read, a refused section and a failed save all answer AccessDenied, and no
        // handle is made.
        if (!document || !document->addSection(fullPath) || !save(userFile_, *document))
            return AccessDenied;
    }
    *key = newHandle(fullPath);
    return Success;
}

// Closing a root succeeds and changes nothing, while closing an opened key twice gives
// InvalidHandle the second time.
long Registry::closeKey(Handle key) {
    if (!rootName(key).isEmpty())
        return Success;
    return open_.remove(key) ? Success : InvalidHandle;
}

long Registry::queryValue(Handle key, const QString& valueName, RegistryValue* value) const {
    const auto path = pathOf(key);
    if (!path)
        return InvalidHandle;
    const auto stored = load(fileOf(*path)).value(*path, registrytext::encodeName(valueName));
    if (!stored)
        return FileNotFound;
    // An entry whose text does not decode is reported like a missing one, and the caller's value
    // is left untouched.
    const auto decoded = registrytext::decodeValue(*stored);
    if (!decoded)
        return FileNotFound;
    *value = *decoded;
    return Success;
}

long Registry::setValue(Handle key, const QString& valueName, const RegistryValue& value) {
    return setValues(key, {{valueName, value}});
}

long Registry::setValues(Handle key, const NamedValues& values) {
    const auto path = pathOf(key);
    if (!path)
        return InvalidHandle;
    if (!isWritable(*path))
        return AccessDenied;
    // The lock has to come before the load: a document read earlier could lack what another
    // process saved in the meantime, and saving it would undo that change.
    const FolderWriteLock lock(QFileInfo(userFile_).absolutePath());
    if (!lock.isHeld())
        return AccessDenied;
    auto document = loadForChange();
    if (!document)
        return AccessDenied;
    // Values the store holds already leave the file as it is (the program sets some on every
    // start): every write makes the file new to the caches of all the program's processes.
    bool changed = false;
    for (const auto& [valueName, value] : values) {
        const QString name = registrytext::encodeName(valueName);
        const QString text = registrytext::encodeValue(value);
        // The encoded texts are compared, in the form the file holds. A missing entry differs even
        // from an empty string, so setting an empty value still creates it.
        if (document->value(*path, name) == text)
            continue;
        // Leaving here drops the changed document before any save, which is what makes the call
        // all or nothing.
        if (!document->setValue(*path, name, text))
            return AccessDenied;
        changed = true;
    }
    // An empty list, or one with nothing new, succeeds without a write, though it still needs the
    // lock and a readable store.
    if (changed && !save(userFile_, *document))
        return AccessDenied;
    return Success;
}

long Registry::deleteValue(Handle key, const QString& valueName) {
    const auto path = pathOf(key);
    if (!path)
        return InvalidHandle;
    if (!isWritable(*path))
        return AccessDenied;
    const FolderWriteLock lock(QFileInfo(userFile_).absolutePath());
    if (!lock.isHeld())
        return AccessDenied;
    auto document = loadForChange();
    if (!document)
        return AccessDenied;
    // A value that is not there ends the call before the save, so the file is not rewritten for
    // nothing.
    if (!document->removeKey(*path, registrytext::encodeName(valueName)))
        return FileNotFound;
    return save(userFile_, *document) ? Success : AccessDenied;
}

// The list of direct subkeys is built anew on every call, in the order the sections name them. A
// caller counts the index up from 0 until NoMoreItems; adding or deleting keys meanwhile can shift
// the positions.
long Registry::enumKey(Handle key, int index, QString* name) const {
    const auto path = pathOf(key);
    if (!path)
        return InvalidHandle;
    const QString prefix = *path + u'\\';
    QStringList children;
    for (const QString& section : load(fileOf(*path)).sectionNames()) {
        if (!section.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // Only the part right after the prefix counts: below key R, the sections "R\A\B", "R\a"
        // and "R\C" give A and C. The first spelling met is the one returned.
        const QString child = section.mid(prefix.size()).section(u'\\', 0, 0);
        const bool known = std::any_of(children.begin(), children.end(),
                                       [&](const QString& c) { return sameKeyName(c, child); });
        if (!child.isEmpty() && !known)
            children << child;
    }
    if (index < 0 || index >= children.size())
        return NoMoreItems;
    *name = children[index];
    return Success;
}

}  // namespace platform
