/*
 * Turns an exported progress file back into a document: the bytes are read, complemented, written
 * to the temp folder and then parsed from memory. Because the write comes before the parse, the
 * decoded file stays in the temp folder even when it does not parse.
 */
#include "coursedata/progress/progressimport.h"

#include <QFile>

#include "coursedata/archives/archiveextraction.h"
#include "coursedata/logging.h"
#include "coursedata/progress/progressdocument.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"

namespace coursedata {

// The name is appended without a separator, so `tempFolder` must end in one.
QString importedProgressFilePath(const QString& tempFolder) {
    return platform::resolvePath(tempFolder + QStringLiteral("importedxmlFile.xml"));
}

bool importProgressFile(QDomDocument& document, const QString& filePath, const QString& tempFolder) {
    document = QDomDocument();
    QFile file(platform::resolvePath(filePath));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "cannot read the exported progress file" << filePath;
        return false;
    }
    QByteArray bytes = file.readAll();
    // Works in place: "<", byte 60, is stored as 195 in the export, and 255 - 195 gives 60 again.
    complementBytes(bytes);

    const QString target = importedProgressFilePath(tempFolder);
    QString error;
    if (target.isEmpty() ||
        !platform::saveFileAtomically(target, bytes, platform::FileAccess::OwnerOnly, &error)) {
        qCWarning(lcCoursedata) << "cannot write the imported progress file" << target << error;
        return false;
    }
    if (!parseProgressXml(bytes, document, &error)) {
        qCWarning(lcCoursedata) << "the imported progress file does not parse:" << error;
        return false;
    }
    return true;
}

}  // namespace coursedata
