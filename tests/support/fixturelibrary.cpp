/*
 * Collects named resources in a PE resource writer and hands them out as bytes in memory or as a
 * library opened from disk. Adding returns the same object so calls can be chained, and building
 * leaves the collection as it was, so it can be repeated.
 */
#include "support/fixturelibrary.h"

#include "platform/winlib/peresources.h"
#include "platform/winlib/resourcelibrary.h"

namespace testsupport {

FixtureLibrary& FixtureLibrary::addPicture(const QString& name, const QImage& image,
                                           const DibOptions& options) {
    return addBitmap(name, imageToDib(image, options));
}

FixtureLibrary& FixtureLibrary::addBitmap(const QString& name, const QByteArray& dib) {
    writer_.add(platform::restype::Bitmap, name, dib);
    return *this;
}

QByteArray FixtureLibrary::build(platform::PeResourceWriter::Format format) const {
    return writer_.build(format);
}

std::shared_ptr<platform::ResourceLibrary> FixtureLibrary::open(
    const QString& nativePath, platform::PeResourceWriter::Format format) const {
    // Stops here on a failed write, so a file left at the path earlier is not opened instead.
    if (!writer_.writeFile(nativePath, format))
        return nullptr;
    return platform::ResourceLibrary::open(nativePath);
}

QImage solidImage(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace testsupport
