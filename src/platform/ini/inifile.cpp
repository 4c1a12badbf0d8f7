#include "platform/ini/inifile.h"

#include <QFile>
#include <QLoggingCategory>

#include "platform/files/winpath.h"
#include "platform/logging.h"

namespace platform {

IniFile::IniFile(QString pathText, CodePage codePage, FileAccess access)
    : pathText_(std::move(pathText)), codePage_(codePage), access_(access) {}

IniDocument IniFile::load() const {
    const QString path = resolvePath(pathText_);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return IniDocument::parse(decodeText(file.readAll(), codePage_));
}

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
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

std::optional<IniDocument> IniFile::loadForChange() const {
    const auto bytes = readFileForChange(resolvePath(pathText_));
    if (!bytes) {
        qCWarning(lcPlatform) << "cannot read" << pathText_ << "- it is left unchanged";
        return std::nullopt;
    }
    return IniDocument::parse(decodeText(*bytes, codePage_));
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    auto document = loadForChange();
    return document && document->setValue(section, key, value) && save(*document);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    auto document = loadForChange();
    return document && document->removeKey(section, key) && save(*document);
}

bool IniFile::deleteSection(const QString& section) {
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
