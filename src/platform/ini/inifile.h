#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "platform/files/atomicsave.h"
#include "platform/ini/inidocument.h"
#include "platform/text/codepages.h"

namespace platform {

// The Windows profile functions on one INI file. Every call asks the file: its parsed
// document is kept between calls and read again only when the file changed (readIniDocument),
// so two stores on one file, or another program writing it, never leave a stale value. Every
// write saves the whole file atomically, so a crash never leaves half a file. The path may be
// a program path text ("\" separators, any case).
class IniFile {
public:
    explicit IniFile(QString pathText, CodePage codePage = CodePage::Windows1252,
                     FileAccess access = FileAccess::Shared);

    // The value of the key, or `defaultValue` when the file, section or key is missing.
    // Surrounding blanks and one pair of enclosing quotes (double or single) are removed,
    // as the Windows profile functions do; the value is otherwise kept whole.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    bool writeString(const QString& section, const QString& key, const QString& value);
    // Several keys of one section in one save of the file: all of them land, or none.
    using KeyValues = QList<std::pair<QString, QString>>;
    bool writeStrings(const QString& section, const KeyValues& values);
    bool deleteKey(const QString& section, const QString& key);
    bool deleteSection(const QString& section);
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;

    IniDocument load() const;  // an empty document when the file is missing or unreadable
    std::optional<IniDocument> loadForChange() const;  // none when the file exists but cannot be read
    bool save(const IniDocument& document);
    const QString& pathText() const { return pathText_; }

private:
    QString folderOfFile() const;

    QString pathText_;
    CodePage codePage_;
    FileAccess access_;
};

}  // namespace platform
