#include "player/skins/programbitmaps.h"

#include <QFile>

// The resources live in the player library; a static library's resources are registered by hand.
static void initPlayerBitmaps() {
    Q_INIT_RESOURCE(playerbitmaps);
}

namespace player {

QImage programBitmap(int number) {
    static const bool registered = (initPlayerBitmaps(), true);
    Q_UNUSED(registered);
    const QString path = QStringLiteral(":/player/bitmaps/%1.bmp").arg(number);
    return QFile::exists(path) ? QImage(path) : QImage();
}

}  // namespace player
