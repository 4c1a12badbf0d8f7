#include "coursedata/pageobjects/defaultpropvalues.h"

#include <QFile>
#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "coursedata/logging.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"

namespace coursedata {

QString DefaultPropValues::filePath(const core::PathManager& paths) {
    return platform::resolvePath(paths.filePath(QStringLiteral("param1.def")));
}

bool DefaultPropValues::read(const QString& nativePath) {
    const QFileInfo info(nativePath);
    if (!info.isFile() || info.size() < 1)
        return true;
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "cannot read" << nativePath << file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(qint64{RecordsInFile} * PageObjectRecordSize);
    const std::vector<PageObject> records = decodePageObjects(bytes);
    for (size_t i = 0; i < records.size(); ++i)
        slots_[i] = records[i];
    return true;
}

bool DefaultPropValues::write(const QString& nativePath) const {
    const auto old = platform::readFileForChange(nativePath);
    if (!old) {
        qCWarning(lcCoursedata) << "not saved over an unreadable file:" << nativePath;
        return false;
    }
    QByteArray bytes;
    bytes.reserve(std::max<qsizetype>(old->size(), qsizetype{RecordsInFile} * PageObjectRecordSize));
    for (int i = 0; i < RecordsInFile; ++i)
        bytes.append(encodePageObject(slots_[i]));
    if (old->size() > bytes.size())
        bytes.append(old->mid(bytes.size()));
    QString error;
    if (platform::saveFileAtomically(nativePath, bytes, platform::FileAccess::Shared, &error))
        return true;
    qCWarning(lcCoursedata) << "cannot save" << nativePath << error;
    return false;
}

}  // namespace coursedata
