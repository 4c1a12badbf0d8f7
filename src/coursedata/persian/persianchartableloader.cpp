#include "coursedata/persian/persianchartableloader.h"

#include <QFile>

#include "core/files/files.h"
#include "core/paths/pathmanager.h"
#include "coursedata/logging.h"
#include "coursedata/persian/persianchartable.h"
#include "platform/files/missingfiles.h"
#include "platform/files/winpath.h"

namespace coursedata {

PersianCharTableLoader::PersianCharTableLoader(PersianCharTable& table, const core::PathManager& paths)
    : table_(table), paths_(paths) {
}

Outcome PersianCharTableLoader::loadPersianCharTable(const PersianTableSearch& search) {
    if (table_.isLoaded())
        return {};
    const QString name = QString::fromLatin1(FileName);
    const bool designMode = search.designMode;
    // A copy is looked for only in a folder the run knows: the developer program list loads
    // the table before an edition has set the course folder, and a bare name would be looked
    // up in the working folder. The start page loads the table again once the folder is set.
    QString path;
    if (!designMode && search.programFolderSet)
        path = paths_.filePath(name);
    const bool programCopy = !path.isEmpty() && core::fileExists(path);
    if (!programCopy && search.courseFolderSet)
        path = paths_.filePath(name, {.courseData = true});
    if (path.isEmpty())
        return failure(QStringLiteral("%1: the course folder is not known yet").arg(name), designMode);
    // The messages name the file on this machine, where whoever installs the course can look.
    const QString nativePath = platform::resolvePath(path);
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Text is shown unshaped without the table. A course that has none is said once a run,
        // as information: many courses hold no legacy Persian fonts to shape for. A table that
        // is there but cannot be read is a fault.
        const QString text = QStringLiteral("%1: %2").arg(nativePath, file.errorString());
        if (!platform::firstNoteOfMissingFile(nativePath))
            return quietFailure(text, designMode);
        if (file.exists())
            return failure(text, designMode);
        qCInfo(lcCoursedata).noquote() << "The course has no Persian character table (" + nativePath +
                                              "): Persian text is shown as stored";
        return quietFailure(text, designMode);
    }
    const QByteArray record = file.read(PersianCharTable::RecordSize);
    const std::optional<PersianCharTable> table = parsePersianCharTable(record);
    if (!table) {
        return failure(QStringLiteral("%1: the Persian character table is incomplete (%2 bytes)")
                           .arg(nativePath)
                           .arg(record.size()),
                       designMode);
    }
    table_ = *table;
    if (!table_.isLoaded())
        qCWarning(lcCoursedata) << "Persian character table has no letters:" << nativePath;
    return {};
}

Outcome PersianCharTableLoader::failure(const QString& text, bool designMode) {
    qCWarning(lcCoursedata).noquote() << "Persian character table not loaded:" << text;
    return quietFailure(text, designMode);
}

Outcome PersianCharTableLoader::quietFailure(const QString& text, bool designMode) {
    if (designMode)
        return {false, {text}};
    return {false, {}};
}

}  // namespace coursedata
