/*
 * Holds one mutex-guarded set for the whole process, so among threads noting the same path one
 * gets true.
 */
#include "platform/files/missingfiles.h"

#include <QMutex>
#include <QSet>

namespace platform {

bool firstNoteOfMissingFile(const QString& path) {
    static QMutex mutex;
    static QSet<QString> noted;
    const QMutexLocker lock(&mutex);
    if (noted.contains(path))
        return false;
    noted.insert(path);
    return true;
}

}  // namespace platform
