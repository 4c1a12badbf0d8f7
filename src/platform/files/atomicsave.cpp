#include "platform/files/atomicsave.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/files/filechanges.h"
#include "platform/files/folderlistings.h"
#include "platform/runtime/datafolderlock.h"
#include "platform/runtime/privatetempfolder.h"

namespace platform {

namespace {

// A leftover is older than any save in progress can be.
constexpr qint64 LeftoverAgeSeconds = 60;

}  // namespace

bool keepWriteTarget(const QString& nativePath, QString* why) {
    return DataFolderLock::keepHoldFor(nativePath, why) && PrivateTempFolder::keepFor(nativePath, why);
}

bool renameIntoPlace(const QString& fromNativePath, const QString& toNativePath, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (QString why; !keepWriteTarget(toNativePath, &why))
        return fail(why);
    if (std::rename(QFile::encodeName(fromNativePath).constData(), QFile::encodeName(toNativePath).constData()) != 0)
        return fail(qt_error_string(errno));
    return true;
}

bool saveFileAtomically(const QString& nativePath, const QByteArray& bytes, FileAccess access,
                        QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (QString why; !keepWriteTarget(nativePath, &why))
        return fail(why);
    const QFileInfo info(nativePath);
    if (!makeFolders(info.absolutePath()))
        return fail(QStringLiteral("cannot create the folder %1").arg(info.absolutePath()));

    QSaveFile file(nativePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (access == FileAccess::OwnerOnly)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The file takes small writes into a buffer that reaches the disk only at the flush, and
    // its commit renames the copy into place even when that flush failed: on a full disk an
    // empty copy would replace the whole store. So the write, the flush and the sync are each
    // checked before the rename; a failure cancels the copy (the file is removed when it goes)
    // and the old file stays as it was.
    QString why;
    if (file.write(bytes) != bytes.size() || !file.flush())
        why = file.errorString();
    else if (::fsync(file.handle()) != 0)
        why = qt_error_string(errno);
    if (!why.isEmpty()) {
        file.cancelWriting();
        return fail(why);
    }
    const bool committed = file.commit();
    forgetFolderListings(nativePath);
    if (!committed)
        return fail(file.errorString());
    return true;
}

int removeAtomicSaveLeftovers(const QString& nativeFolder, const QStringList& storeNamePatterns) {
    if (nativeFolder.isEmpty() || storeNamePatterns.isEmpty())
        return 0;
    static const QRegularExpression leftoverName(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    std::vector<QRegularExpression> stores;
    for (const QString& pattern : storeNamePatterns)
        stores.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                            QRegularExpression::CaseInsensitiveOption);
    const QDateTime settled = QDateTime::currentDateTime().addSecs(-LeftoverAgeSeconds);
    int removed = 0;
    const QFileInfoList files = QDir(nativeFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = leftoverName.match(file.fileName());
        if (!match.hasMatch() || file.lastModified() > settled)
            continue;
        const QString store = match.captured(1);
        const bool ofAStore = std::any_of(stores.begin(), stores.end(), [&store](const QRegularExpression& s) {
            return s.match(store).hasMatch();
        });
        if (ofAStore && platform::removeFile(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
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
