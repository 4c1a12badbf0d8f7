/*
 * Holds named values in a list and turns that list into a versioned byte stream and back. Reads
 * and writes share one search that ignores case, which keeps a rewritten key from appearing twice.
 * Since values equal to their default are not stored, a reader must pass the same default as the
 * writer to get the value back.
 */
#include "skins/propertybag.h"

#include <QDataStream>
#include <QIODevice>

#include "skins/logging.h"

namespace skins {

namespace {
// Leads the serialised form so that other bytes are refused instead of half read.
constexpr quint32 BagMagic = 0x50425347;  // "PBSG"
// Must change whenever the layout written by toBytes does, since fromBytes refuses any other
// number.
constexpr quint32 BagVersion = 1;
}  // namespace

int PropertyBag::indexOf(const QString& key) const {
    for (int n = 0; n < entries_.size(); ++n) {
        if (entries_[n].first.compare(key, Qt::CaseInsensitive) == 0)
            return n;
    }
    return -1;
}

QVariant PropertyBag::readProperty(const QString& key, const QVariant& defaultValue) const {
    const int n = indexOf(key);
    return n < 0 ? defaultValue : entries_[n].second;
}

void PropertyBag::writeProperty(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    const int n = indexOf(key);
    // The old entry goes even when the new value equals the default, so writing the default erases
    // the key. A rewritten key moves to the end and takes its new spelling.
    if (n >= 0)
        entries_.removeAt(n);
    if (value == defaultValue)
        return;
    entries_.append({key, value});
}

bool PropertyBag::contains(const QString& key) const {
    return indexOf(key) >= 0;
}

QImage PropertyBag::readPicture(const QString& key) const {
    return readProperty(key, QVariant()).value<QImage>();
}

void PropertyBag::writePicture(const QString& key, const QImage& picture) {
    // A null picture becomes a null QVariant, equal to the default, so it also removes a picture
    // stored earlier.
    writeProperty(key, picture.isNull() ? QVariant() : QVariant(picture), QVariant());
}

QStringList PropertyBag::keys() const {
    QStringList result;
    for (const auto& entry : entries_)
        result.append(entry.first);
    return result;
}

QByteArray PropertyBag::toBytes() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the encoding of QString and QVariant whichever Qt runs; fromBytes must set the same
    // version.
    out.setVersion(QDataStream::Qt_6_4);
    out << BagMagic << BagVersion << quint32(entries_.size());
    for (const auto& entry : entries_)
        out << entry.first << entry.second;
    return bytes;
}

std::optional<PropertyBag> PropertyBag::fromBytes(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != BagMagic || version != BagVersion) {
        qCWarning(lcSkins) << "Not a stored property set";
        return std::nullopt;
    }
    PropertyBag bag;
    // A count larger than the stored entries ends at the first failed read, and the partly filled
    // bag is dropped.
    for (quint32 n = 0; n < count; ++n) {
        QString key;
        QVariant value;
        in >> key >> value;
        if (in.status() != QDataStream::Ok) {
            qCWarning(lcSkins) << "Stored property set is cut short";
            return std::nullopt;
        }
        bag.entries_.append({key, value});
    }
    return bag;
}

}  // namespace skins
