#include "democourse/designcopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include "democourse/persiantable.h"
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

// A book's loose files where the program looks for them in design mode: page pictures (their
// names begin with the book code), HTML pages and sounds in the book's folder, note pictures,
// named after their unit alone, in "BMP" with the program's other pictures.
QString copyLoosePages(const QString& from, const QString& area, const QString& bookCode) {
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        const bool notePicture = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) &&
                                 !name.startsWith(bookCode, Qt::CaseInsensitive);
        const QString folder = area + u'/' + (notePicture ? QStringLiteral("BMP") : bookCode);
        if (!QDir().mkpath(folder) || !QFile::copy(source.filePath(name), folder + u'/' + name))
            return QStringLiteral("cannot copy %1 to %2").arg(source.filePath(name), folder);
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
        if (QString error = copyLoosePages(loosePagesFolder(folders, book.code), target, book.code);
            !error.isEmpty())
            return error;
    }
    if (QString error = copyTree(looseTextsFolder(folders), target + QStringLiteral("/UNI"), {});
        !error.isEmpty())
        return error;
    if (!platform::saveFileAtomically(persianTable, demoPersianCharTable()))
        return QStringLiteral("cannot write the Persian character table");
    return {};
}

}  // namespace democourse
