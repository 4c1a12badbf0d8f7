#pragma once
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace testsupport {

// Every entry under a folder, by its path below it, with its bytes; folders, links and other
// entries marked as such (a link is not followed). Two snapshots that compare equal show that
// nothing under the folder was changed, made or removed.
using FolderSnapshot = QMap<QString, QByteArray>;

inline FolderSnapshot folderSnapshot(const QString& folder) {
    FolderSnapshot entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QFile file(path);
        entries.insert(path.mid(folder.size() + 1),
                       info.isSymLink()  ? QByteArray("<link>")
                       : info.isDir()    ? QByteArray("<folder>")
                       : !info.isFile()  ? QByteArray("<other>")
                       : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                        : QByteArray());
    }
    return entries;
}

}  // namespace testsupport
