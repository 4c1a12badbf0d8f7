#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

#include "platform/winlib/peresourcewriter.h"

namespace platform {
class ResourceLibrary;
}

namespace testsupport {

// How a fixture picture is stored as a device-independent bitmap.
struct DibOptions {
    int bits = 24;            // 1, 4, 8 (colour table of the picture's colours), 16, 24 or 32
    bool coreHeader = false;  // the 12-byte BITMAPCOREHEADER (1, 4, 8 and 24 bits only)
    bool topDown = false;     // rows from the top (negative height)
    bool bitfields = false;   // BI_BITFIELDS: 16 bits as 5-6-5, 32 bits as 8-8-8
};

// The picture as a bitmap resource holds it (no file header). Empty when the options do
// not fit (too many colours for the colour table, a format the header cannot name).
QByteArray imageToDib(const QImage& image, const DibOptions& options = {});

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
