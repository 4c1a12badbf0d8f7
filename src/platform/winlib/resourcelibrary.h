#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/winlib/peresources.h"

namespace platform {

// An edition resource library: the Windows library whose bitmaps dress the program's
// windows, read here without loading it. Opened once at start-up and shared until exit.
class ResourceLibrary {
public:
    // The library at a path of this machine; nullptr when the file is missing or is not a
    // PE image with a resource section (an empty section will do).
    static std::shared_ptr<ResourceLibrary> open(const QString& nativePath);

    const QString& path() const { return path_; }

    QStringList bitmapNames() const;
    // The bitmap resource as stored: a device-independent bitmap (header, colour table and
    // pixels) without the 14-byte file header of a ".bmp" file. Names match without regard
    // to case; "#123" names the id 123.
    std::optional<QByteArray> bitmap(const QString& name) const;
    // The named bitmap as a picture with its colours and size as stored; a null image when
    // the library has no bitmap of that name or its bytes are not a bitmap.
    QImage picture(const QString& name) const;

private:
    ResourceLibrary(QString path, PeResources resources);

    QString path_;
    PeResources resources_;
};

}  // namespace platform
