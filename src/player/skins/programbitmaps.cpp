#include "player/skins/programbitmaps.h"

#include <QFile>

// The resources live in the player library; a static library's resources are registered by hand.
static void initPlayerBitmaps() {
    Q_INIT_RESOURCE(playerbitmaps);
}

namespace player {
namespace {

QImage resourcePicture(const QString& path) {
    static const bool registered = (initPlayerBitmaps(), true);
    Q_UNUSED(registered);
    return QFile::exists(path) ? QImage(path) : QImage();
}

}  // namespace

QImage programBitmap(int number) {
    return resourcePicture(QStringLiteral(":/player/bitmaps/%1.bmp").arg(number));
}

QImage programIcon(const QString& name) {
    return resourcePicture(QStringLiteral(":/player/icons/") + name);
}

}  // namespace player
