#include "democourse/designcopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include "democourse/persiantable.h"
#include "democourse/unpackedfiles.h"
#include "platform/files/atomicsave.h"

namespace democourse {
namespace {

// Copies every file below `from` to the same place below `to`, leaving out the top-level
// folders named in `skipped` (compared without regard to case, as the program finds them).
QString copyTree(const QString& from, const QString& to, const QSet<QString>& skipped) {
    const QDir source(from);
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = source.relativeFilePath(path);
        if (skipped.contains(relative.section(u'/', 0, 0).toUpper()))
            continue;
        const QString target = to + u'/' + relative;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return QStringLiteral("cannot copy %1 to %2").arg(path, target);
    }
    return {};
}

}  // namespace

QString designCourseRoot(const CourseFolders& folders) {
    return folders.programFolder;
}

QString writeDesignCopy(const CourseFolders& folders, const std::vector<Book>& books) {
    const QString area = QStringLiteral("/123.tzh");
    const QString target = designCourseRoot(folders) + area;
    const QString persianTable = target + QStringLiteral("/bin/CharMicrosoft.bin");
    // A course built where design mode reads it (an edition that starts in design mode) is its
    // own design copy: it only lacks the character table.
    if (QDir(designCourseRoot(folders)) == QDir(folders.courseRoot)) {
        if (!QDir().mkpath(QFileInfo(persianTable).absolutePath()) ||
            !platform::saveFileAtomically(persianTable, demoPersianCharTable()))
            return QStringLiteral("cannot write the Persian character table");
        return {};
    }
    // What an earlier build left goes: a page the sources no longer have must not stay.
    if (QDir(target).exists() && !QDir(target).removeRecursively())
        return QStringLiteral("cannot empty %1").arg(target);
    // The books' folders hold archives there, and the page object files come from the sources
    // (a "UNI" folder in the hard-disk copy holds only what a page editor saved into it).
    QSet<QString> leftOut{QStringLiteral("UNI")};
    for (const Book& book : books)
        leftOut.insert(book.code.toUpper());
    if (QString error = copyTree(folders.courseRoot + area, target, leftOut); !error.isEmpty())
        return error;
    for (const Book& book : books) {
        if (QString error = placeLoosePages(loosePagesFolder(folders, book.code), target, book.code);
            !error.isEmpty())
            return error;
    }
    if (QString error = copyFiles(looseTextsFolder(folders), target + QStringLiteral("/UNI"));
        !error.isEmpty())
        return error;
    if (!platform::saveFileAtomically(persianTable, demoPersianCharTable()))
        return QStringLiteral("cannot write the Persian character table");
    return {};
}

}  // namespace democourse
