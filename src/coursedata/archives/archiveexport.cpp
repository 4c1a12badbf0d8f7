#include "coursedata/archives/archiveexport.h"

#include <QFile>

#include "core/text/pathtext.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/logging.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

// A record name becomes a file name in the export folder: it must not lead anywhere else, nor
// hold a NUL, where the file system would cut the name short (the file written would not be
// the one named, and "A<NUL>1" and "A<NUL>2" would both overwrite "A").
bool isSafeFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QStringLiteral("..")) && !name.contains(QChar(u'\0'));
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

PackedDataExport::PackedDataExport(const QString& packedFolder, const QString& exportPath,
                                   Progress showProgress)
    : indexPath_(core::addBackslash(packedFolder) + QStringLiteral("Index.IDX")),
      dataPath_(core::addBackslash(packedFolder) + QStringLiteral("Joined.DLX")),
      exportPath_(exportPath),
      showProgress_(std::move(showProgress)),
      records_(readIndexRecords(platform::resolvePath(indexPath_), ShortIndexLayout)
                   .value_or(std::vector<ArchiveIndexEntry>())) {
}

void PackedDataExport::exportAllButLast() {
    for (qsizetype i = 0; i + 1 < static_cast<qsizetype>(records_.size()); ++i)
        exportRecord(i);
}

void PackedDataExport::exportLast() {
    if (hasRecords())
        exportRecord(static_cast<qsizetype>(records_.size()) - 1);
}

void PackedDataExport::exportRecord(qsizetype index) {
    const QString name = platform::trimSpaces(records_[index].name);
    if (!isSafeFileName(name)) {
        qCWarning(lcCoursedata) << "export refuses the record name" << name;
        report_.refused.append(name);
        return;
    }
    const QString target = exportPath_ + u'\\' + name;
    if (extractArchiveEntryByPath(name, target, indexPath_, dataPath_).isEmpty()) {
        report_.refused.append(name);
        return;
    }
    const QString native = platform::resolvePath(target);
    const QString extension = extensionByContent(native);
    if (extension.isEmpty()) {
        report_.written.append(target);
    } else {
        const QString renamed = native + extension;
        QFile::remove(renamed);
        if (QFile::rename(native, renamed))
            report_.written.append(target + extension);
        else
            report_.written.append(target);
    }
    if (showProgress_)
        showProgress_(QString::number(index + 1) + QStringLiteral(" from ") +
                      QString::number(records_.size()));
}

std::optional<std::vector<ArchiveIndexEntry>> cmdIndex(const QString& listedFolder) {
    return readIndexRecords(platform::resolvePath(listedFolder + QStringLiteral("\\Index.jpg")),
                            ShortIndexLayout);
}

}  // namespace coursedata
