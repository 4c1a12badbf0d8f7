#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

#include "platform/winlib/dibwriter.h"
#include "platform/winlib/peresourcewriter.h"

namespace platform {
class ResourceLibrary;
}

namespace testsupport {

// The project's bitmap writer, under the names the tests know it by.
using platform::DibOptions;
using platform::imageToDib;

// A small edition resource library made from pictures, for tests.
class FixtureLibrary {
public:
    // Names keep their case here; the library stores them as Windows does.
    FixtureLibrary& addPicture(const QString& name, const QImage& image, const DibOptions& options = {});
    FixtureLibrary& addBitmap(const QString& name, const QByteArray& dib);

    QByteArray build(
        platform::PeResourceWriter::Format format = platform::PeResourceWriter::Format::Pe32) const;
    // Writes the library to the path and opens it; nullptr when either fails.
    std::shared_ptr<platform::ResourceLibrary> open(
        const QString& nativePath,
        platform::PeResourceWriter::Format format = platform::PeResourceWriter::Format::Pe32) const;

private:
    platform::PeResourceWriter writer_;
};

// A picture of one colour.
QImage solidImage(int width, int height, QRgb colour);

}  // namespace testsupport
