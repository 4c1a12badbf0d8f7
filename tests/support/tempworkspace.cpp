/*
 * Resolves every relative name against the one temporary folder, so that what a test writes and
 * what it reads back meet at the same path.
 */
#include "support/tempworkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempWorkspace::TempWorkspace() = default;

QString TempWorkspace::filePath(const QString& relative) const {
    return dir_.path() + u'/' + relative;
}

QString TempWorkspace::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString path = filePath(relative);
    // An existing folder is no failure for mkpath, so several files can share one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QString TempWorkspace::makeFolder(const QString& relative) const {
    const QString path = filePath(relative);
    QDir().mkpath(path);
    return path;
}

QByteArray TempWorkspace::readFile(const QString& relative) const {
    QFile file(filePath(relative));
    // A file that cannot be opened reads like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace testsupport
