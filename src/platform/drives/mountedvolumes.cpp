/*
 * Joins two sources read afresh on each call: the mount table, which gives the volumes and their
 * order, and udev's label links. The canonical device path is the key between them, so a mount
 * named through a symbolic link still finds its label. Optical volumes left without a label have
 * it read from the disc itself. An unreadable mount table gives an empty list and a warning.
 */
#include "platform/drives/mountedvolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "platform/drives/mountinfo.h"
#include "platform/drives/volumelabel.h"
#include "platform/logging.h"

namespace platform {
namespace {

bool isOpticalFileSystem(const QString& fsType) {
    return fsType == u"iso9660" || fsType == u"udf";
}

bool isOpticalDrive(const QString& deviceName) {
    static const QRegularExpression pattern(QStringLiteral("^(sr|scd)[0-9]+$"));
    return pattern.match(deviceName).hasMatch();
}

bool isLoopDevice(const QString& deviceName) {
    static const QRegularExpression pattern(QStringLiteral("^loop[0-9]+$"));
    return pattern.match(deviceName).hasMatch();
}

// Canonical device path → label, from udev's folder of label links ("\x20" and the like
// stand for the characters a file name cannot hold).
QHash<QString, QString> labelsByDevice(const QString& folder) {
    QHash<QString, QString> labels;
    const QDir dir(folder);
    // The links lead to block devices, which QDir lists only with the System filter.
    for (const QFileInfo& link : dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString device = link.canonicalFilePath();
        if (!device.isEmpty())
            labels.insert(device, decodeHexEscapes(link.fileName().toUtf8()));
    }
    return labels;
}

// A source that is no path, such as "tmpfs", gives an empty text, which matches no label because
// empty devices are never put in the hash. A path that cannot be resolved is kept as it stands, so
// its file name can still be tested.
QString canonicalSource(const QString& source) {
    if (!source.startsWith(u'/'))
        return {};
    const QString canonical = QFileInfo(source).canonicalFilePath();
    return canonical.isEmpty() ? source : canonical;
}

}  // namespace

QList<Volume> MountedVolumes::volumes() const {
    QFile table(sources_.mountTable);
    if (!table.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform) << "cannot read the mount table" << sources_.mountTable << ":"
                              << table.errorString();
        return {};
    }
    const QList<MountEntry> entries = parseMountInfo(table.readAll());
    const QHash<QString, QString> labels = labelsByDevice(sources_.labelFolder);

    QList<Volume> volumes;
    for (const MountEntry& entry : entries) {
        const QString device = canonicalSource(entry.source);
        Volume volume;
        volume.mountPoint = entry.mountPoint;
        // Either sign is enough: an image mounted from /dev/loop0 counts by its iso9660 type, a
        // disc in /dev/sr0 by its device name.
        volume.optical = isOpticalFileSystem(entry.fsType) || isOpticalDrive(QFileInfo(device).fileName());
        volume.label = labels.value(device);
        if (volume.label.isEmpty() && volume.optical && !device.isEmpty())
            volume.label = readLabelFromDevice(device);
        volumes.append(volume);
    }
    return volumes;
}

QString MountedVolumes::readLabelFromDevice(const QString& device) const {
    const QString label = readOpticalVolumeLabel(device);
    const QString name = QFileInfo(device).fileName();
    if (!label.isEmpty() || !isLoopDevice(name))
        return label;
    // A mounted disc image: read the image itself when the loop device cannot be read.
    QFile backing(sources_.blockFolder + u'/' + name + QStringLiteral("/loop/backing_file"));
    // The backing file entry holds the image's path followed by a newline, hence the trimming.
    if (!backing.open(QIODevice::ReadOnly))
        return {};
    const QString image = QString::fromUtf8(backing.readAll()).trimmed();
    return image.isEmpty() ? QString() : readOpticalVolumeLabel(image);
}

}  // namespace platform
