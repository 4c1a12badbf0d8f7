#include "coursedata/persian/persianchartableloader.h"

#include <QFile>

#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "core/system/files.h"
#include "coursedata/logging.h"
#include "coursedata/persian/persianchartable.h"
#include "platform/files/winpath.h"

namespace coursedata {

PersianCharTableLoader::PersianCharTableLoader(PersianCharTable& table, const core::PathManager& paths,
                                               core::MessageBoxes& messages)
    : table_(table), paths_(paths), messages_(messages) {
}

void PersianCharTableLoader::loadPersianCharTable() {
    if (table_.isLoaded())
        return;
    const QString name = QString::fromLatin1(FileName);
    QString path;
    if (core::appState().modes.designMode) {
        path = paths_.pathmanager(name, true);
    } else {
        path = paths_.pathmanager(name, false);
        if (!core::fileExists(path))
            path = paths_.pathmanager(name, true);
    }
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        reportFailure(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return;
    }
    const QByteArray record = file.read(PersianCharTable::RecordSize);
    const std::optional<PersianCharTable> table = parsePersianCharTable(record);
    if (!table) {
        reportFailure(QStringLiteral("%1: the Persian character table is incomplete (%2 bytes)")
                          .arg(path)
                          .arg(record.size()));
        return;
    }
    table_ = *table;
    if (!table_.isLoaded())
        qCWarning(lcCoursedata) << "Persian character table has no letters:" << path;
}

void PersianCharTableLoader::reportFailure(const QString& text) const {
    qCWarning(lcCoursedata).noquote() << "Persian character table not loaded:" << text;
    if (core::appState().modes.designMode)
        messages_.msgBox(text);
}

}  // namespace coursedata
