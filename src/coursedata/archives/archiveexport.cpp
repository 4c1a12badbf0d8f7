#include "coursedata/archives/archiveexport.h"

#include <QFile>

#include "core/messages/messageboxes.h"
#include "core/system/pathtext.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/logging.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

// A record name becomes a file name in the export folder: it must not lead anywhere else.
bool isSafeFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QStringLiteral(".."));
}

// The extension the entry's first bytes show it to have, or none.
QString extensionByContent(const QString& nativePath) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(101);
    if (head.contains("JFIF"))
        return QStringLiteral(".jpg");
    if (head.contains("RIFF"))
        return QStringLiteral(".wav");
    return {};
}

}  // namespace

ExportReport cmdExport(const QString& packedFolder, const QString& exportPath, core::MessageBoxes& boxes,
                       const std::function<void(const QString& caption)>& showProgress) {
    ExportReport report;
    const QString folder = core::addBackslash(packedFolder);
    const QString indexPath = folder + QStringLiteral("Index.IDX");
    const QString dataPath = folder + QStringLiteral("Joined.DLX");
    const auto records = readIndexRecords(platform::resolvePath(indexPath), ShortIndexLayout);
    if (!records)
        return report;

    const qsizetype count = static_cast<qsizetype>(records->size());
    for (qsizetype i = 0; i < count; ++i) {
        if (i == count - 1)
            boxes.msgBox(QString());
        const QString name = platform::trimSpaces((*records)[i].name);
        if (!isSafeFileName(name)) {
            qCWarning(lcCoursedata) << "export refuses the record name" << name;
            report.refused.append(name);
            continue;
        }
        const QString target = exportPath + u'\\' + name;
        if (extractArchiveEntryByPath(name, target, indexPath, dataPath).isEmpty()) {
            report.refused.append(name);
            continue;
        }
        const QString native = platform::resolvePath(target);
        const QString extension = extensionByContent(native);
        if (extension.isEmpty()) {
            report.written.append(target);
        } else {
            const QString renamed = native + extension;
            QFile::remove(renamed);
            if (QFile::rename(native, renamed))
                report.written.append(target + extension);
            else
                report.written.append(target);
        }
        if (showProgress)
            showProgress(QString::number(i + 1) + QStringLiteral(" from ") + QString::number(count));
    }
    return report;
}

std::optional<std::vector<ArchiveIndexEntry>> cmdIndex(const QString& listedFolder) {
    return readIndexRecords(platform::resolvePath(listedFolder + QStringLiteral("\\Index.jpg")),
                            ShortIndexLayout);
}

}  // namespace coursedata
