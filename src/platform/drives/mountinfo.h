#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// One line of the kernel's mount table (/proc/self/mountinfo).
struct MountEntry {
    QString mountPoint;
    QString fsType;
    QString source;  // the mounted device or, for some file systems, a name
    bool operator==(const MountEntry&) const = default;
};

// The entries of a mount table text, in its order. The kernel writes a space, tab, newline
// and backslash in paths as "\040", "\011", "\012" and "\134"; they are decoded. Lines that
// do not have the table's shape are skipped.
QList<MountEntry> parseMountInfo(const QByteArray& text);

// A text with the kernel's (octal "\ooo") or udev's (hex "\xhh") escapes decoded; the bytes
// are read as UTF-8.
QString decodeOctalEscapes(const QByteArray& text);
QString decodeHexEscapes(const QByteArray& text);

}  // namespace platform
