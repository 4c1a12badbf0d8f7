#include "movies/game/cursorfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include "movies/logging.h"
#include "platform/files/missingfiles.h"

namespace movies {
namespace {

// The icon directory (reserved, type, count: three 16-bit words) and the first entry, whose
// planes and bit-count words hold a cursor's hot spot.
constexpr qsizetype kHotSpotX = 10;
constexpr qsizetype kHotSpotY = 12;
constexpr quint16 kCursorType = 2;

}  // namespace

std::optional<QCursor> readCursorFile(const QString& nativePath) {
    QFile file(nativePath);
    if (nativePath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // The standard pointer stands in; the course's lack is noted once a run.
        if (platform::firstNoteOfMissingFile(nativePath))
            qCInfo(lcMovies) << "No pointer file" << nativePath;
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(lcMovies) << "Cannot read the pointer" << nativePath << ":" << reader.errorString();
        return std::nullopt;
    }
    int hotX = -1;
    int hotY = -1;
    if (bytes.size() >= kHotSpotY + 2 && qFromLittleEndian<quint16>(bytes.constData() + 2) == kCursorType) {
        hotX = qFromLittleEndian<quint16>(bytes.constData() + kHotSpotX);
        hotY = qFromLittleEndian<quint16>(bytes.constData() + kHotSpotY);
        if (hotX >= picture.width() || hotY >= picture.height())
            hotX = hotY = -1;  // the picture's centre
    }
    return QCursor(QPixmap::fromImage(picture), hotX, hotY);
}

}  // namespace movies
