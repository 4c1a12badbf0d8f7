#pragma once
#include <QByteArray>
#include <QCache>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/winlib/peresources.h"

namespace platform {

// An edition resource library: the Windows library whose bitmaps dress the program's
// windows, read here without loading it. Opened once at start-up and shared until exit.
//
// Only its resource directory is held in memory, read once when it opens; each bitmap is
// read from the file when it is asked for, and decoded pictures are kept in a small cache,
// so that the windows that dress themselves again and again find their pictures decoded.
// Used from the program's one thread.
class ResourceLibrary : public std::enable_shared_from_this<ResourceLibrary> {
public:
    // The library at a path of this machine; nullptr when the file is missing or is not a
    // PE image with a resource section (an empty section will do).
    static std::shared_ptr<ResourceLibrary> open(const QString& nativePath);

    const QString& path() const { return path_; }

    QStringList bitmapNames() const;
    // The bitmap resource as stored: a device-independent bitmap (header, colour table and
    // pixels) without the 14-byte file header of a ".bmp" file. Names match without regard
    // to case; "#123" names the id 123. Nothing when the file no longer holds it.
    std::optional<QByteArray> bitmap(const QString& name) const;
    // The named bitmap as a picture with its colours and size as stored; a null image when
    // the library has no bitmap of that name or its bytes are not a bitmap. Each call gives
    // a picture of its own (it shares its pixels with the cache until either is changed).
    QImage picture(const QString& name) const;
    // The size `picture` gives the named bitmap, without decoding it: from the picture kept,
    // or from the first bytes of its header (platform::dibPictureSize). Invalid when the
    // library has no bitmap of that name or its header is not one of a bitmap.
    QSize pictureSize(const QString& name) const;

    // The bound of the decoded pictures kept, in KiB of pixels: 16 MiB. It holds the pictures
    // of the windows dressed most often (the message box on every showing, the page window's
    // buttons in all their states) many times over, and the backgrounds of the few windows a
    // learner opens again and again (the progress report, the dictionary, the learner window);
    // the least recently used go first. A picture still on show shares its pixels with its
    // copy here, so the cache costs memory only for windows that have closed.
    static constexpr qsizetype PictureCacheKiB = 16 * 1024;
    // The largest picture kept, in KiB: a window background of 1024 x 768 pixels (3 MiB).
    // Decoding one took the largest part of opening its window; kept, a window opened again
    // is dressed at once. Anything larger is no skin of a window and is decoded each time.
    static constexpr qsizetype LargestKeptPictureKiB = 1024 * 768 * 4 / 1024;

private:
    ResourceLibrary(QString path, std::unique_ptr<QFile> file, PeResourceDirectory directory);
    // The bitmap decoded from a mapping of its bytes; nothing when they cannot be mapped (or no
    // longer lie inside the file), for a read to try.
    std::optional<QImage> decodeMapped(const ResourceSpan& span) const;

    QString path_;
    std::unique_ptr<QFile> file_;  // kept open: a bitmap is one positioned read or mapping
    PeResourceDirectory directory_;
    mutable QCache<QString, QImage> pictures_;  // by name, case-folded
};

}  // namespace platform
