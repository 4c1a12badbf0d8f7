#include "platform/winlib/resourcelibrary.h"

#include <QFile>

#include "platform/logging.h"
#include "platform/winlib/dibimage.h"

namespace platform {

ResourceLibrary::ResourceLibrary(QString path, PeResources resources)
    : path_(std::move(path)), resources_(std::move(resources)) {
}

std::shared_ptr<ResourceLibrary> ResourceLibrary::open(const QString& nativePath) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform) << "Cannot open the resource library" << nativePath << ":"
                              << file.errorString();
        return nullptr;
    }
    PeResources resources(file.readAll());
    if (!resources.hasResourceSection()) {
        qCWarning(lcPlatform) << "Not a Windows library with resources:" << nativePath;
        return nullptr;
    }
    return std::shared_ptr<ResourceLibrary>(new ResourceLibrary(nativePath, std::move(resources)));
}

QStringList ResourceLibrary::bitmapNames() const {
    return resources_.names(restype::Bitmap);
}

std::optional<QByteArray> ResourceLibrary::bitmap(const QString& name) const {
    return resources_.resource(restype::Bitmap, name);
}

QImage ResourceLibrary::picture(const QString& name) const {
    const std::optional<QByteArray> dib = bitmap(name);
    if (!dib)
        return QImage();
    QImage image = dibToImage(*dib);
    if (image.isNull())
        qCWarning(lcPlatform) << "The bitmap" << name << "of" << path_ << "cannot be read";
    return image;
}

}  // namespace platform
