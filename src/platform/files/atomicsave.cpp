#include "platform/files/atomicsave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool saveFileAtomically(const QString& nativePath, const QByteArray& bytes, FileAccess access,
                        QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(nativePath);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot create the folder %1").arg(info.absolutePath()));

    QSaveFile file(nativePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (access == FileAccess::OwnerOnly)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return fail(file.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

std::optional<QByteArray> readFileForChange(const QString& nativePath) {
    if (nativePath.isEmpty())
        return std::nullopt;
    QFile file(nativePath);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}  // namespace platform
