#include "coursedata/persian/persianchartableloader.h"

#include <QFile>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "core/system/files.h"
#include "coursedata/logging.h"
#include "coursedata/persian/persianchartable.h"
#include "platform/files/winpath.h"

namespace coursedata {

PersianCharTableLoader::PersianCharTableLoader(PersianCharTable& table, const core::PathManager& paths)
    : table_(table), paths_(paths) {
}

Outcome PersianCharTableLoader::loadPersianCharTable() {
    if (table_.isLoaded())
        return {};
    const QString name = QString::fromLatin1(FileName);
    QString path;
    if (core::appState().modes.designMode) {
        path = paths_.pathmanager(name, true);
    } else {
        path = paths_.pathmanager(name, false);
        if (!core::fileExists(path))
            path = paths_.pathmanager(name, true);
    }
    // The messages name the file on this machine, where whoever installs the course can look.
    const QString nativePath = platform::resolvePath(path);
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("%1: %2").arg(nativePath, file.errorString()));
    const QByteArray record = file.read(PersianCharTable::RecordSize);
    const std::optional<PersianCharTable> table = parsePersianCharTable(record);
    if (!table) {
        return failure(QStringLiteral("%1: the Persian character table is incomplete (%2 bytes)")
                           .arg(nativePath)
                           .arg(record.size()));
    }
    table_ = *table;
    if (!table_.isLoaded())
        qCWarning(lcCoursedata) << "Persian character table has no letters:" << nativePath;
    return {};
}

Outcome PersianCharTableLoader::failure(const QString& text) {
    qCWarning(lcCoursedata).noquote() << "Persian character table not loaded:" << text;
    if (core::appState().modes.designMode)
        return {false, {text}};
    return {false, {}};
}

}  // namespace coursedata
