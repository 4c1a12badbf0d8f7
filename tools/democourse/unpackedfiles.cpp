#include "democourse/unpackedfiles.h"

#include <QDir>
#include <QFile>

#include "platform/files/atomicsave.h"

namespace democourse {

QString copyFiles(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        return QStringLiteral("cannot make %1").arg(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        QFile file(source.filePath(name));
        if (!file.open(QIODevice::ReadOnly) ||
            !platform::saveFileAtomically(to + u'/' + name, file.readAll()))
            return QStringLiteral("cannot copy %1 to %2").arg(name, to);
    }
    return {};
}

}  // namespace democourse
