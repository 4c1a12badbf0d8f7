/*
 * Finds a disc's name by walking its volume descriptors in 2048-byte sectors. UDF is tried first,
 * from its anchor to the descriptor sequence that it points to; the ISO 9660 descriptors are read
 * only when that yields no name. Both walks end at a terminator, an unreadable sector or a fixed
 * limit, so damaged data cannot keep them going. Each keeps a second-choice name while it looks
 * for the better one.
 */
#include "platform/drives/volumelabel.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/logging.h"
#include "platform/records/recordreader.h"

namespace platform {
namespace {

constexpr qint64 kSectorSize = 2048;
constexpr int kIsoFirstDescriptor = 16;  // the volume descriptors of ISO 9660 start here
constexpr int kIsoMaxDescriptors = 32;   // a real disc has a handful; stop on a broken chain
constexpr int kUdfAnchorSector = 256;
constexpr int kUdfMaxDescriptors = 64;

// Returns a whole sector or nothing, so callers may take fields at fixed offsets after one check
// for empty. Sector 16, for example, starts at byte 32768.
QByteArray readSector(QIODevice& device, qint64 sector) {
    if (!device.seek(sector * kSectorSize))
        return {};
    const QByteArray bytes = device.read(kSectorSize);
    return bytes.size() == kSectorSize ? bytes : QByteArray();
}

QString decodeUcs2BigEndian(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf16BE);
    return decoder.decode(bytes);
}

// Fixed-width name fields are padded with spaces or zero bytes; both go, from the end only.
QString trimLabel(QString label) {
    while (!label.isEmpty() && (label.back() == u' ' || label.back() == QChar(0)))
        label.chop(1);
    return label;
}

// A UDF "dstring": compression id (8: one byte a character, 16: UCS-2 big-endian), the
// characters, and the number of bytes used in the field's last byte.
QString decodeDString(const QByteArray& field) {
    if (field.isEmpty())
        return {};
    const int used = static_cast<quint8>(field.back());
    // The count includes the compression id: with 6 used, the five bytes after the id are the
    // characters. It must leave room for the count byte itself, so a 128-byte field allows at most
    // 127.
    if (used < 1 || used >= field.size())
        return {};
    const QByteArray chars = field.mid(1, used - 1);
    switch (static_cast<quint8>(field[0])) {
        case 8: return QString::fromLatin1(chars);
        case 16: return decodeUcs2BigEndian(chars);
        default: return {};
    }
}

quint16 tagIdentifier(const QByteArray& sector) {
    RecordReader reader(sector);
    return static_cast<quint16>(reader.readInt16());
}

QString readUdfLabel(QIODevice& device) {
    const QByteArray anchor = readSector(device, kUdfAnchorSector);
    // Tag 2 marks the anchor volume descriptor pointer; without it the disc is not taken for UDF.
    if (anchor.isEmpty() || tagIdentifier(anchor) != 2)
        return {};
    RecordReader reader(anchor);
    reader.seek(16);  // main volume descriptor sequence extent: length, location
    const quint32 length = static_cast<quint32>(reader.readInt32());
    const quint32 location = static_cast<quint32>(reader.readInt32());
    // The extent's length is in bytes: 32768 gives 16 sectors to read, and longer extents are cut
    // at 64.
    const qint64 count = std::min<qint64>(length / kSectorSize, kUdfMaxDescriptors);
    QString primaryName;
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray sector = readSector(device, location + i);
        if (sector.isEmpty())
            break;
        const quint16 tag = tagIdentifier(sector);
        if (tag == 6) {  // logical volume descriptor: the name Windows shows
            const QString name = trimLabel(decodeDString(sector.mid(84, 128)));
            if (!name.isEmpty())
                return name;
        } else if (tag == 1 && primaryName.isEmpty()) {
            // The primary volume's name is only a fallback, so the walk goes on in case a logical
            // volume descriptor follows.
            primaryName = trimLabel(decodeDString(sector.mid(24, 32)));
        } else if (tag == 8) {  // terminating descriptor
            break;
        }
    }
    return primaryName;
}

// These three escape sequences mark a supplementary descriptor as Joliet, whose names are UCS-2;
// without one the bytes must not be decoded that way.
bool isJolietEscape(const QByteArray& sector) {
    const QByteArray escape = sector.mid(88, 3);
    return escape == "%/@" || escape == "%/C" || escape == "%/E";
}

QString readIsoLabel(QIODevice& device) {
    QString primaryName;
    QString jolietName;
    for (int i = 0; i < kIsoMaxDescriptors; ++i) {
        const QByteArray sector = readSector(device, kIsoFirstDescriptor + i);
        // Byte 0 holds the descriptor type and the next five the standard's identifier.
        if (sector.isEmpty() || sector.mid(1, 5) != "CD001")
            break;
        const quint8 type = static_cast<quint8>(sector[0]);
        // Type 255 ends the descriptor set.
        if (type == 255)
            break;
        if (type == 1 && primaryName.isEmpty())
            primaryName = trimLabel(QString::fromLatin1(sector.mid(40, 32)));
        else if (type == 2 && isJolietEscape(sector) && jolietName.isEmpty())
            jolietName = trimLabel(decodeUcs2BigEndian(sector.mid(40, 32)));
    }
    return jolietName.isEmpty() ? primaryName : jolietName;
}

}  // namespace

QString readOpticalVolumeLabel(QIODevice& device) {
    // The descriptors are reached by seeking, which a sequential device cannot do.
    if (!device.isOpen() || device.isSequential())
        return {};
    const QString udf = readUdfLabel(device);
    // A disc may carry both file systems, so the order decides which name is shown.
    return udf.isEmpty() ? readIsoLabel(device) : udf;
}

QString readOpticalVolumeLabel(const QString& nativePath) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPlatform) << "cannot read the volume label of" << nativePath << ":" << file.errorString();
        return {};
    }
    return readOpticalVolumeLabel(file);
}

}  // namespace platform
