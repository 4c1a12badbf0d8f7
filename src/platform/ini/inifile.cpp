/*
 * Reads and changes single values of an INI file by way of a whole IniDocument. Reads go through
 * load(), which takes an unreadable file as empty. Changes take the folder's lock, then
 * loadForChange(), edit their own copy of the document and save it whole, so giving up at any step
 * before the save leaves the file as it was.
 */
#include "platform/ini/inifile.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/files/guardedsave.h"
#include "platform/files/winpath.h"
#include "platform/ini/inifilecache.h"
#include "platform/logging.h"

namespace platform {

// The path text is kept unresolved; resolvePath runs again for each access.
IniFile::IniFile(QString pathText, CodePage codePage, FileAccess access)
    : pathText_(std::move(pathText)), codePage_(codePage), access_(access) {}

IniDocument IniFile::load() const {
    return readIniDocument(resolvePath(pathText_), iniEncodingOf(codePage_)).value_or(IniDocument());
}

// Takes no lock itself: the changing methods here hold theirs from before the read until this
// returns.
bool IniFile::save(const IniDocument& document) {
    const QString path = resolvePath(pathText_);
    QString error;
    if (path.isEmpty() ||
        !saveFileAtomically(path, encodeText(document.serialize(), codePage_), access_, &error)) {
        qCWarning(lcPlatform) << "cannot save" << pathText_ << error;
        return false;
    }
    return true;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const auto found = load().value(section, key);
    if (!found)
        return defaultValue;
    QString value = *found;
    // The size test keeps a lone quote from counting as both ends. A quoted Hello of 7 characters
    // gives the 5 inside, and blanks within the quotes stay.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

QString IniFile::folderOfFile() const {
    const QString path = resolvePath(pathText_);
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// Unlike load(), passes a failed read on as none, since saving an empty document in its place
// would wipe the file's contents.
std::optional<IniDocument> IniFile::loadForChange() const {
    auto document = readIniDocument(resolvePath(pathText_), iniEncodingOf(codePage_));
    if (!document)
        qCWarning(lcPlatform) << "cannot read" << pathText_ << "- it is left unchanged";
    return document;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    return writeStrings(section, {{key, value}});
}

// Each change reads the file and saves it under the folder's write lock: a value another program
// saved in between is never written over with the copy read before it.
bool IniFile::writeStrings(const QString& section, const KeyValues& values) {
    const FolderWriteLock lock(folderOfFile());
    if (!lock.isHeld())
        return false;
    auto document = loadForChange();
    if (!document)
        return false;
    for (const auto& [key, value] : values) {
        // One refused pair drops the whole edited copy, the pairs set before it included.
        if (!document->setValue(section, key, value))
            return false;
    }
    return save(*document);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    const FolderWriteLock lock(folderOfFile());
    if (!lock.isHeld())
        return false;
    auto document = loadForChange();
    // A missing key ends the chain before save, so the file is not rewritten and the result is
    // false.
    return document && document->removeKey(section, key) && save(*document);
}

bool IniFile::deleteSection(const QString& section) {
    const FolderWriteLock lock(folderOfFile());
    if (!lock.isHeld())
        return false;
    auto document = loadForChange();
    return document && document->removeSection(section) && save(*document);
}

QStringList IniFile::sectionNames() const {
    return load().sectionNames();
}

QStringList IniFile::keyNames(const QString& section) const {
    return load().keyNames(section);
}

}  // namespace platform
