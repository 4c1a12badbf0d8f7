#include "platform/files/atomicsave.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/files/filechanges.h"
#include "platform/files/folderlistings.h"

namespace platform {

bool saveFileAtomically(const QString& nativePath, const QByteArray& bytes, FileAccess access,
                        QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(nativePath);
    if (!makeFolders(info.absolutePath()))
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
    const bool committed = file.commit();
    forgetFolderListings(nativePath);
    if (!committed)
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
