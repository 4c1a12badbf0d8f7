#include "platform/winlib/resourcelibrary.h"

#include <sys/stat.h>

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

// A bitmap this large is decoded from a mapping of the file, straight from the pages the kernel
// keeps of it: read, it would first be copied into new memory, whose first touch takes longer
// than the copy and the decoding together (a window background is a few megabytes). Smaller
// ones are read into memory the program has used before.
constexpr qint64 MappedBitmapBytes = 128 * 1024;

// Whether the span lies inside the file as it is now: a mapping past the end would fault when
// read, where a read of the file fails.
bool insideFile(const QFile& file, const ResourceSpan& span) {
    struct stat status {};
    return ::fstat(file.handle(), &status) == 0 && span.offset >= 0 &&
           qint64(span.offset) + qint64(span.size) <= qint64(status.st_size);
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
    const std::optional<ResourceSpan> span = directory_.find(restype::Bitmap, name);
    if (!span)
        return QImage();
    std::optional<QImage> decoded = span->size >= MappedBitmapBytes ? decodeMapped(*span) : std::nullopt;
    if (!decoded) {
        const std::optional<QByteArray> dib = bitmap(name);
        if (!dib)
            return QImage();
        decoded = dibToImage(*dib);
    }
    QImage image = std::move(*decoded);
    if (image.isNull()) {
        qCWarning(lcPlatform) << "The bitmap" << name << "of" << path_ << "cannot be read";
        return image;
    }
    const qsizetype cost = costKiB(image);
    if (cost <= LargestKeptPictureKiB)
        pictures_.insert(key, new QImage(image), cost);
    return image;
}

std::optional<QImage> ResourceLibrary::decodeMapped(const ResourceSpan& span) const {
    if (!insideFile(*file_, span))
        return std::nullopt;
    uchar* mapped = file_->map(span.offset, span.size);
    if (mapped == nullptr)
        return std::nullopt;
    QImage image = dibToImage(QByteArrayView(reinterpret_cast<const char*>(mapped), span.size));
    file_->unmap(mapped);
    return image;
}

QSize ResourceLibrary::pictureSize(const QString& name) const {
    if (const QImage* kept = pictures_.object(caseFoldedKey(name)))
        return kept->size();
    const std::optional<ResourceSpan> span = directory_.find(restype::Bitmap, name);
    if (!span)
        return QSize();
    const std::optional<QByteArray> start =
        readFileRange(*file_, span->offset, std::min<qint64>(span->size, DibSizeBytes));
    return start ? dibPictureSize(*start) : QSize();
}

}  // namespace platform
