#include "platform/runtime/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const QString& name, const QString& folder) {
    QString place = folder;
    if (place.isEmpty())
        place = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (place.isEmpty())
        place = QDir::tempPath();
    QDir().mkpath(place);
    lock_ = std::make_unique<QLockFile>(place + u'/' + name + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
    first_ = lock_->tryLock(0);
}

}  // namespace platform
