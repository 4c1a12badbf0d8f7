/*
 * Writes the fixed-name files under the course root. The recording templates are bare WAV headers
 * that announce zero bytes of sound. The pointer is painted as an image, encoded in memory as an
 * icon and then patched into a cursor file. Writing ends at the first failure, and files already
 * written stay in place.
 */
#include "democourse/sharedfiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include "democourse/style.h"
#include "platform/files/atomicsave.h"
#include "platform/media/wavformat.h"

namespace democourse {
namespace {

constexpr int kCursorSize = 32;
constexpr QPoint kFingerTip(12, 1);

struct RecordingTemplate {
    const char* name;
    quint32 sampleRate;
    quint16 bitsPerSample;
};

// The program's recordings are mono.
constexpr RecordingTemplate kTemplates[] = {
    {"STU0L0R000.WAV", 22050, 16},
    {"Sample44k.wav", 44100, 16},
    {"sample22K8.wav", 22050, 8},
};

QImage handPicture() {
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9.5, 0.5, 6, 17), 3, 3);    // the pointing finger
    hand.addRoundedRect(QRectF(7.5, 11.5, 17, 17), 4, 4);  // the fist
    hand.addRoundedRect(QRectF(3.5, 14.5, 7, 6), 3, 3);    // the thumb
    p.setPen(QPen(palette::Ink, 1.2));
    p.setBrush(palette::Paper);
    // Merges the three overlapping shapes into one outline; otherwise the pen would also trace
    // their edges inside the hand.
    p.drawPath(hand.simplified());
    return image;
}

}  // namespace

QByteArray handCursorFile() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Fails when Qt has no writer for the "ico" format. The empty result tells writeSharedFiles
    // so.
    if (!QImageWriter(&buffer, "ico").write(handPicture()))
        return {};
    // An icon file becomes a cursor file by its type (offset 2) and the hot spot in its first
    // entry, where an icon keeps its planes and bit count (offsets 10 and 12).
    qToLittleEndian<quint16>(2, bytes.data() + 2);
    // The file header takes 6 bytes and the entry keeps these fields at its own offsets 4 and 6,
    // hence 10 and 12.
    qToLittleEndian<quint16>(static_cast<quint16>(kFingerTip.x()), bytes.data() + 10);
    qToLittleEndian<quint16>(static_cast<quint16>(kFingerTip.y()), bytes.data() + 12);
    return bytes;
}

QString writeSharedFiles(const QString& courseRoot) {
    for (const RecordingTemplate& t : kTemplates) {
        const QString path = courseRoot + QStringLiteral("/123.tzh/Wav/") + QLatin1String(t.name);
        const platform::WavFormat format = platform::WavFormat::pcm(t.sampleRate, 1, t.bitsPerSample);
        if (!platform::saveFileAtomically(path, platform::canonicalWavHeader(format, 0)))
            return QStringLiteral("cannot write %1").arg(path);
    }
    const QByteArray cursor = handCursorFile();
    if (cursor.isEmpty())
        return QStringLiteral("cannot draw the mouse pointer (no icon writer)");
    if (!platform::saveFileAtomically(courseRoot + QStringLiteral("/123.tzh/CUR/hand1.Cur"), cursor))
        return QStringLiteral("cannot write hand1.Cur");
    return {};
}

}  // namespace democourse
