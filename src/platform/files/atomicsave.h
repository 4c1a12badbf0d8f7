#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

enum class FileAccess {
    Shared,     // the usual permissions (umask applies)
    OwnerOnly,  // readable and writable by the user alone
};

// Writes the whole file through a temporary file in the same folder and a rename, so a
// crash leaves either the old file or the new one, never half of one. Missing folders
// are created. Returns false with the reason in `error` when the file could not be saved.
bool saveFileAtomically(const QString& nativePath, const QByteArray& bytes,
                        FileAccess access = FileAccess::Shared, QString* error = nullptr);

// The whole file for a read-modify-write: empty bytes when the file does not exist, none when
// it exists but cannot be read. A store must not save over a file it could not read: that
// would replace everything in it with the one change.
std::optional<QByteArray> readFileForChange(const QString& nativePath);

}  // namespace platform
