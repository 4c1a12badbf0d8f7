/*
 * Reads and extends a text file of one word a line. Reading gives the whole list, while adding
 * looks only at the file's last byte and then appends. Neither looks for duplicates, so a word
 * added twice is stored and returned twice.
 */
#include "platform/spelling/userdictionary.h"

#include <QFile>
#include <QFileInfo>

#include "platform/files/filechanges.h"
#include "platform/logging.h"

namespace platform {

std::optional<QStringList> readUserDictionary(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return QStringList();
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform) << "The user dictionary" << path << "cannot be read:" << file.errorString();
        return std::nullopt;
    }
    QStringList words;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of a Windows line end.
        const QString word = line.trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

UserWordAdded appendUserWord(const QString& path, const QString& word) {
    QFile file(path);
    // Holds for a missing or empty file too, so the first word gets no blank line before it.
    bool endsInNewLine = true;
    if (file.exists()) {
        // A file that cannot be read is not ours to touch: whatever it holds stays.
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPlatform) << "The user dictionary" << path << "cannot be read:" << file.errorString();
            return UserWordAdded::Unreadable;
        }
        if (file.size() > 0 && file.seek(file.size() - 1))
            endsInNewLine = file.read(1) == "\n";
        // Closed so that the same QFile can be opened again for appending.
        file.close();
    } else if (!makeFolders(QFileInfo(path).absolutePath())) {
        qCWarning(lcPlatform) << "The folder of the user dictionary" << path << "cannot be made";
        return UserWordAdded::Unwritable;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcPlatform) << "The user dictionary" << path << "cannot be written:" << file.errorString();
        return UserWordAdded::Unwritable;
    }
    // If the file ends in "one" without a line break, adding "two" appends "\ntwo\n"; without the
    // leading break the two would merge into "onetwo".
    QByteArray line = word.toUtf8() + '\n';
    if (!endsInNewLine)
        line.prepend('\n');
    // QFile buffers what is written, so the flush is needed for a write error to show here.
    if (file.write(line) != line.size() || !file.flush()) {
        qCWarning(lcPlatform) << "The user dictionary" << path << "cannot be written:" << file.errorString();
        return UserWordAdded::Unwritable;
    }
    return UserWordAdded::Added;
}

}  // namespace platform
