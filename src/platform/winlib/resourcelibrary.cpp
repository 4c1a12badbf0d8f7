#include "platform/winlib/resourcelibrary.h"

#include <algorithm>

#include "platform/files/fileranges.h"
#include "platform/logging.h"
#include "platform/text/casefolding.h"
#include "platform/winlib/dibimage.h"

namespace platform {
namespace {

// The directory is read through a mapping of the file, which brings into memory only the
// pages its headers and tables lie on, not the bitmaps; a file that cannot be mapped is read
// whole, once.
PeResourceDirectory readDirectory(QFile& file) {
    const qint64 size = file.size();
    if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        PeResourceDirectory directory(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
        file.unmap(mapped);
        return directory;
    }
    return PeResourceDirectory(file.readAll());
}

qsizetype costKiB(const QImage& picture) {
    return std::max<qsizetype>(1, picture.sizeInBytes() / 1024);
}

}  // namespace

ResourceLibrary::ResourceLibrary(QString path, std::unique_ptr<QFile> file, PeResourceDirectory directory)
    : path_(std::move(path)),
      file_(std::move(file)),
      directory_(std::move(directory)),
      pictures_(PictureCacheKiB) {
}

std::shared_ptr<ResourceLibrary> ResourceLibrary::open(const QString& nativePath) {
    auto file = std::make_unique<QFile>(nativePath);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCWarning(lcPlatform) << "Cannot open the resource library" << nativePath << ":"
                              << file->errorString();
        return nullptr;
    }
    PeResourceDirectory directory = readDirectory(*file);
    if (!directory.hasResourceSection()) {
        qCWarning(lcPlatform) << "Not a Windows library with resources:" << nativePath;
        return nullptr;
    }
    return std::shared_ptr<ResourceLibrary>(
        new ResourceLibrary(nativePath, std::move(file), std::move(directory)));
}

QStringList ResourceLibrary::bitmapNames() const {
    return directory_.names(restype::Bitmap);
}

std::optional<QByteArray> ResourceLibrary::bitmap(const QString& name) const {
    const std::optional<ResourceSpan> span = directory_.find(restype::Bitmap, name);
    if (!span)
        return std::nullopt;
    std::optional<QByteArray> bytes = readFileRange(*file_, span->offset, span->size);
    if (!bytes)
        qCWarning(lcPlatform) << "The bitmap" << name << "cannot be read from" << path_;
    return bytes;
}

QImage ResourceLibrary::picture(const QString& name) const {
    const QString key = caseFoldedKey(name);
    if (const QImage* kept = pictures_.object(key))
        return *kept;
    const std::optional<QByteArray> dib = bitmap(name);
    if (!dib)
        return QImage();
    QImage image = dibToImage(*dib);
    if (image.isNull()) {
        qCWarning(lcPlatform) << "The bitmap" << name << "of" << path_ << "cannot be read";
        return image;
    }
    const qsizetype cost = costKiB(image);
    if (cost <= LargestKeptPictureKiB)
        pictures_.insert(key, new QImage(image), cost);
    return image;
}

}  // namespace platform
