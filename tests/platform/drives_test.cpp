/*
 * Builds disc images in memory and a pretend mount table with device files in a temporary folder,
 * then checks how volumes are listed, labelled and marked optical. The low-level helpers write
 * bytes at sector offsets, and the two image builders combine them into ISO 9660 and UDF heads.
 * Those images go either straight to the label reader through a memory buffer or to disk as device
 * files named in a mount table. The MountedVolumes tests pass in their own paths, so the results
 * don't depend on the machine's real mounts.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "platform/drives/mountedvolumes.h"
#include "platform/drives/mountinfo.h"
#include "platform/drives/volumelabel.h"
#include "platform/records/recordwriter.h"
#include "support/tempworkspace.h"

namespace {

constexpr int kSector = 2048;

// Grows the image with zeros when the bytes would end past it, then overwrites exactly as many
// bytes as it is given, so data already placed at later offsets doesn't shift.
void put(QByteArray& image, qsizetype offset, const QByteArray& bytes) {
    if (image.size() < offset + bytes.size())
        image.resize(offset + bytes.size(), '\0');
    image.replace(offset, bytes.size(), bytes);
}

// The last argument truncates, so a name longer than the field can't spill into the bytes after
// it.
QByteArray padded(const QByteArray& text, int width) {
    return text.leftJustified(width, ' ', true);
}

// Writes the high byte first, as Joliet stores names: "I" becomes 00 49. Characters beyond the
// width are cut.
QByteArray ucs2(const QString& text, int width) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    // The pad is a two-byte space (00 20); the explicit length is needed because the literal
    // starts with a NUL. "Intro&Book1" gives 22 bytes, so five pads fill a 32-byte field.
    while (bytes.size() < width)
        bytes.append(QByteArray("\0 ", 2));
    return bytes.left(width);
}

// A descriptor tag's identifier (16 bits).
QByteArray tag(qint16 identifier) {
    platform::RecordWriter writer;
    writer.writeInt16(identifier);
    return writer.data();
}

// An extent: its length in bytes and its first sector (32 bits each).
QByteArray extent(qint32 length, qint32 sector) {
    platform::RecordWriter writer;
    writer.writeInt32(length);
    writer.writeInt32(sector);
    return writer.data();
}

// An ISO 9660 image head: the primary volume descriptor, optionally a Joliet one, and the
// set terminator.
QByteArray isoImage(const QByteArray& primaryName, const QString& jolietName = QString()) {
    QByteArray image(18 * kSector, '\0');
    // Type byte, "CD001" and version byte make 7. The literal is split because a hex escape takes
    // in every hex digit that follows, and "CD001" consists of nothing else.
    put(image, 16 * kSector,
        QByteArray("\x01"
                   "CD001\x01",
                   7));
    put(image, 16 * kSector + 40, padded(primaryName, 32));
    int next = 17;
    // Tests for null, not empty: an empty but non-null name would still produce a Joliet
    // descriptor, with a blank label.
    if (!jolietName.isNull()) {
        put(image, next * kSector,
            QByteArray("\x02"
                       "CD001\x01",
                       7));
        put(image, next * kSector + 40, ucs2(jolietName, 32));
        // This escape sequence marks a supplementary descriptor as Joliet.
        put(image, next * kSector + 88, "%/E");
        ++next;
    }
    put(image, next * kSector,
        QByteArray("\xff"
                   "CD001\x01",
                   7));
    // With a Joliet descriptor the terminator lands in sector 18 and put() grows the image by only
    // its 7 bytes; this fills the sector up, to 19 * 2048 = 38912 bytes.
    image.resize(std::max<qsizetype>(image.size(), (next + 1) * kSector));
    return image;
}

// A UDF fixed-width string: the first byte 8 means one byte per character, and the last byte holds
// the used length including that first byte. "Corvel3d_Book1" has 14 characters, so it stores 15.
// The text must be at most width - 2 bytes to leave both in place.
QByteArray dstring(const QByteArray& text, int width) {
    QByteArray field(width, '\0');
    field[0] = 8;
    field.replace(1, text.size(), text);
    field[width - 1] = static_cast<char>(text.size() + 1);
    return field;
}

// A UDF image head: the anchor at sector 256 pointing at a descriptor sequence at sector 32
// with a primary and a logical volume descriptor.
QByteArray udfImage(const QByteArray& primaryName, const QByteArray& logicalName) {
    QByteArray image(257 * kSector, '\0');
    // Tag 2 is the anchor, 1 the primary volume descriptor, 6 the logical one and 8 the
    // terminator. Only the identifiers are filled in; the rest of each tag, its checksum included,
    // stays zero.
    put(image, 256 * kSector, tag(2));
    // The sequence spans sectors 32 to 35; the terminator sits in 34 and the last sector stays
    // empty.
    put(image, 256 * kSector + 16, extent(4 * kSector, 32));
    put(image, 32 * kSector, tag(1));
    put(image, 32 * kSector + 24, dstring(primaryName, 32));
    put(image, 33 * kSector, tag(6));
    put(image, 33 * kSector + 84, dstring(logicalName, 128));
    put(image, 34 * kSector, tag(8));
    return image;
}

// Takes the image by value because QBuffer needs a modifiable array that outlives it.
QString labelOf(QByteArray image) {
    QBuffer buffer(&image);
    buffer.open(QIODevice::ReadOnly);
    return platform::readOpticalVolumeLabel(buffer);
}

TEST(MountInfo, ParsesFieldsAndDecodesEscapes) {
    const QByteArray table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "40 22 11:0 / /media/user/COURSE\\040DISC ro,nosuid master:7 shared:9 - iso9660 /dev/sr0 "
        "ro,uid=1000\n"
        "41 22 0:5 / /proc rw - proc proc rw\n"
        "broken line\n"
        "\n";
    // The rows carry one, two and no optional fields before the " - ", so the file system type
    // can't be found by counting columns. The broken and the empty line are dropped, which leaves
    // three entries.
    const QList<platform::MountEntry> entries = platform::parseMountInfo(table);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], (platform::MountEntry{"/", "ext4", "/dev/sda1"}));
    EXPECT_EQ(entries[1], (platform::MountEntry{"/media/user/COURSE DISC", "iso9660", "/dev/sr0"}));
    EXPECT_EQ(entries[2].fsType, QStringLiteral("proc"));

    EXPECT_EQ(platform::decodeHexEscapes("Book2\\x20\\x26Book3"), QStringLiteral("Book2 &Book3"));
    // Octal 134 is 64 + 24 + 4 = 92, the backslash.
    EXPECT_EQ(platform::decodeOctalEscapes("a\\134b\\04"), QStringLiteral("a\\b\\04"));  // short escape kept
}

TEST(VolumeLabel, ReadsWhatWindowsShows) {
    EXPECT_EQ(labelOf(isoImage("VELMORABREVANTA1")), QStringLiteral("VELMORABREVANTA1"));
    // Joliet carries the label in its written case, which Windows shows.
    EXPECT_EQ(labelOf(isoImage("INTRO_BOOK1", QStringLiteral("Intro&Book1"))), QStringLiteral("Intro&Book1"));
    // UDF (a bridge disc too) is named by its logical volume.
    QByteArray bridge = udfImage("PRIMARY", "Corvel3d_Book1");
    // Copies the ISO descriptors into sectors 16 and 17, clear of the UDF sequence at 32, so both
    // file systems are present under different names.
    put(bridge, 16 * kSector, isoImage("ISONAME").mid(16 * kSector));
    EXPECT_EQ(labelOf(bridge), QStringLiteral("Corvel3d_Book1"));
    // With an empty logical volume name the primary one is used.
    EXPECT_EQ(labelOf(udfImage("PRIMARY", "")), QStringLiteral("PRIMARY"));
    // Neither file system, or a short read: no label.
    EXPECT_EQ(labelOf(QByteArray(40 * kSector, '\0')), QString());
    EXPECT_EQ(labelOf(QByteArray(100, 'x')), QString());
    EXPECT_EQ(platform::readOpticalVolumeLabel(QStringLiteral("/no/such/device")), QString());
}

TEST(MountedVolumes, ListsVolumesWithTheirLabelsAndKinds) {
    testsupport::TempWorkspace ws;
    const QString image = ws.writeFile(QStringLiteral("images/disc.iso"), isoImage("SORBENNE2"));
    const QString stick = ws.writeFile(QStringLiteral("dev/sdb1"), QByteArray(10, 'x'));
    // The disc's own label differs from its link's name below, so the result shows which source
    // was used.
    const QString drive =
        ws.writeFile(QStringLiteral("dev/sr1"), isoImage("UNUSED", QStringLiteral("Quillon2")));
    // The folder must exist before the links are made, since QFile::link doesn't create it.
    ws.makeFolder(QStringLiteral("by-label"));
    // The link's name is the label, with the space hex-escaped, and its target is the device. Ten
    // bytes of "x" hold no label, so "MY STICK" can only come from here.
    QFile::link(stick, ws.filePath(QStringLiteral("by-label/MY\\x20STICK")));
    QFile::link(drive, ws.filePath(QStringLiteral("by-label/Quillon2\\x20Labelled")));
    // The root's device file doesn't exist; the volume is still listed, with an empty label.
    // Entries are expected in table order.
    const QByteArray table = "1 0 8:1 / / rw - ext4 " + ws.filePath("dev/missing").toUtf8() +
                             " rw\n"
                             "2 1 8:17 / /media/stick rw - vfat " +
                             stick.toUtf8() +
                             " rw\n"
                             "3 1 7:0 / /media/image ro - iso9660 " +
                             image.toUtf8() +
                             " ro\n"
                             "4 1 11:1 / /media/cd ro - udf " +
                             drive.toUtf8() +
                             " ro\n"
                             "5 1 0:5 / /proc rw - proc proc rw\n";
    ws.writeFile(QStringLiteral("mountinfo"), table);

    platform::MountedVolumes volumes({ws.filePath(QStringLiteral("mountinfo")),
                                      ws.filePath(QStringLiteral("by-label")),
                                      ws.filePath(QStringLiteral("sys"))});
    const QList<platform::Volume> list = volumes.volumes();
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[0], (platform::Volume{"/", "", false}));
    EXPECT_EQ(list[1], (platform::Volume{"/media/stick", "MY STICK", false}));
    EXPECT_EQ(list[2], (platform::Volume{"/media/image", "SORBENNE2", true}));       // read from the image
    EXPECT_EQ(list[3], (platform::Volume{"/media/cd", "Quillon2 Labelled", true}));  // udev's label first
    EXPECT_EQ(list[4], (platform::Volume{"/proc", "", false}));

    // A mount table that can't be read gives an empty list.
    EXPECT_TRUE(platform::MountedVolumes({ws.filePath(QStringLiteral("none")), QString(), QString()})
                    .volumes()
                    .isEmpty());
}

TEST(MountedVolumes, OpticalDriveNamesCountWhateverTheirFileSystem) {
    testsupport::TempWorkspace ws;
    // The vfat type alone wouldn't make this volume optical, so the sr0 device name has to. No
    // label link and no disc descriptor exist, hence the empty label.
    const QString drive = ws.writeFile(QStringLiteral("dev/sr0"), QByteArray(10, 'x'));
    ws.writeFile(QStringLiteral("mountinfo"), "1 0 11:0 / /mnt/cd ro - vfat " + drive.toUtf8() + " ro\n");
    platform::MountedVolumes volumes({ws.filePath(QStringLiteral("mountinfo")),
                                      ws.filePath(QStringLiteral("by-label")),
                                      ws.filePath(QStringLiteral("sys"))});
    ASSERT_EQ(volumes.volumes().size(), 1);
    EXPECT_TRUE(volumes.volumes()[0].optical);
    EXPECT_EQ(volumes.volumes()[0].label, QString());
}

TEST(MountedVolumes, LoopDeviceIsReadThroughItsImage) {
    testsupport::TempWorkspace ws;
    const QString image = ws.writeFile(QStringLiteral("course.iso"), isoImage("VELMORAWENDREL"));
    const QString loop = ws.writeFile(QStringLiteral("dev/loop3"), QByteArray());  // unreadable as a disc
    // The loop device's name selects the folder under sys. The file's content ends in a newline,
    // which must not become part of the image's path.
    ws.writeFile(QStringLiteral("sys/loop3/loop/backing_file"), image.toUtf8() + "\n");
    ws.writeFile(QStringLiteral("mountinfo"), "1 0 7:3 / /mnt/iso ro - iso9660 " + loop.toUtf8() + " ro\n");
    platform::MountedVolumes volumes({ws.filePath(QStringLiteral("mountinfo")),
                                      ws.filePath(QStringLiteral("by-label")),
                                      ws.filePath(QStringLiteral("sys"))});
    ASSERT_EQ(volumes.volumes().size(), 1);
    EXPECT_EQ(volumes.volumes()[0].label, QStringLiteral("VELMORAWENDREL"));
}

}  // namespace
