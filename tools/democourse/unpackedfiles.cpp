/*
 * Copies the files directly inside one folder to one or two others, keeping their names. Both
 * public functions go through the list in name order, hand each file to copyFile() and stop at its
 * first error text, so files copied before a failure stay in place.
 */
#include "democourse/unpackedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/atomicsave.h"

namespace democourse {

namespace {

QString copyFile(const QString& path, const QString& folder) {
    QFile file(path);
    // The order matters: the folder must exist before the save, and readAll() runs only once the
    // file is open.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::ReadOnly) ||
        !platform::saveFileAtomically(folder + u'/' + QFileInfo(path).fileName(), file.readAll()))
        return QStringLiteral("cannot copy %1 to %2").arg(path, folder);
    return {};
}

}  // namespace

QString copyFiles(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        return QStringLiteral("cannot make %1").arg(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        if (QString error = copyFile(source.filePath(name), to); !error.isEmpty())
            return error;
    }
    return {};
}

QString placeLoosePages(const QString& from, const QString& area, const QString& bookCode) {
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        // With the book code "AB1", "ab1_02.JPG" and "u05.html" go to the folder "AB1", while
        // "u05.jpg" goes to "BMP".
        const bool notePicture = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) &&
                                 !name.startsWith(bookCode, Qt::CaseInsensitive);
        const QString folder = area + u'/' + (notePicture ? QStringLiteral("BMP") : bookCode);
        if (QString error = copyFile(source.filePath(name), folder); !error.isEmpty())
            return error;
    }
    return {};
}

}  // namespace democourse
