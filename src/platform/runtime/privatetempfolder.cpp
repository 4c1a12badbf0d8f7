#include "platform/runtime/privatetempfolder.h"

#include <QDir>

namespace platform {

PrivateTempFolder::PrivateTempFolder()
    : dir_(QDir::tempPath() + QStringLiteral("/courseplayer-XXXXXX")) {}

}  // namespace platform
