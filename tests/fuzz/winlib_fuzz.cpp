// Windows libraries and bitmaps from outside: the edition resource library is opened from a
// file, its bitmaps listed and turned into pictures; the same bytes are also read as one
// device-independent bitmap, the form a bitmap resource holds.
//
// Input: the library file (or the bitmap) whole.
#include <QImage>

#include "fuzz/support/fuzzinput.h"
#include "platform/winlib/dibimage.h"
#include "platform/winlib/peresources.h"
#include "platform/winlib/resourcelibrary.h"

namespace {

// Bitmaps decoded per input.
constexpr int MaxBitmaps = 8;

QString asciiLower(QString name) {
    for (QChar& c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return name;
}

void checkPicture(const QImage& picture) {
    if (!picture.isNull())
        FUZZ_CHECK(picture.format() == QImage::Format_RGB32);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkPicture(platform::dibToImage(bytes));

    const platform::PeResources resources(bytes);
    if (!resources.isPeImage())
        FUZZ_CHECK(!resources.hasResourceSection());
    const QStringList versions = resources.names(platform::restype::Version);
    if (!versions.isEmpty())
        FUZZ_CHECK(resources.resource(platform::restype::Version, versions.first()).has_value());

    const auto library =
        platform::ResourceLibrary::open(fuzzing::writeFile(QStringLiteral("library.dll"), bytes));
    FUZZ_CHECK((library != nullptr) == resources.hasResourceSection());
    if (!library)
        return 0;
    const QStringList names = library->bitmapNames();
    FUZZ_CHECK(names == resources.names(platform::restype::Bitmap));
    for (qsizetype i = 0; i < names.size() && i < MaxBitmaps; ++i) {
        const std::optional<QByteArray> dib = library->bitmap(names[i]);
        FUZZ_CHECK(dib.has_value());
        // Names match without regard to case (of the letters A to Z: other letters may change
        // length or meet a different folding).
        FUZZ_CHECK(library->bitmap(asciiLower(names[i])).has_value());
        checkPicture(library->picture(names[i]));
    }
    checkPicture(library->picture(QStringLiteral("#1")));
    return 0;
}
