#include "skins/pictures/resourcepicture.h"

#include <gtest/gtest.h>

#include "platform/winlib/resourcelibrary.h"
#include "support/fixturelibrary.h"
#include "support/tempworkspace.h"

using platform::PeResourceWriter;
using skins::loadResourcePicture;
using testsupport::FixtureLibrary;

namespace {

constexpr QRgb Red = 0xFFFF0000u;
constexpr QRgb Blue = 0xFF0000FFu;
constexpr QRgb Yellow = 0xFFFFFF00u;

// 40 × 20: red with a blue bottom-right quarter, so orientation and size both show.
QImage okUpPicture() {
    QImage image = testsupport::solidImage(40, 20, Red);
    for (int y = 10; y < 20; ++y) {
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, Blue);
    }
    return image;
}

}  // namespace

// Skin pictures load by their names in any mix of letter case, from 32- and 64-bit
// libraries; a name the library lacks gives an empty picture.
TEST(LoadResourcePicture, FindsNamesInAnyCase) {
    testsupport::TempWorkspace workspace;
    FixtureLibrary fixture;
    fixture.addPicture(QStringLiteral("Messagebox_Ok_Up"), okUpPicture())
        .addPicture(QStringLiteral("Button_10_Move"), testsupport::solidImage(8, 24, Yellow), {8});

    for (auto format : {PeResourceWriter::Format::Pe32, PeResourceWriter::Format::Pe32Plus}) {
        SCOPED_TRACE(format == PeResourceWriter::Format::Pe32 ? "PE32" : "PE32+");
        const auto library = fixture.open(workspace.filePath(QStringLiteral("Skin.dll")), format);
        ASSERT_NE(library, nullptr);

        for (const char* name :
             {"Messagebox_Ok_Up", "messagebox_ok_up", "MESSAGEBOX_OK_UP", "MessageBox_oK_uP"}) {
            SCOPED_TRACE(name);
            const QImage picture = loadResourcePicture(library.get(), QString::fromLatin1(name));
            ASSERT_EQ(picture.size(), QSize(40, 20));
            EXPECT_EQ(picture.pixel(0, 0), Red);
            EXPECT_EQ(picture.pixel(19, 9), Red);
            EXPECT_EQ(picture.pixel(20, 10), Blue);
            EXPECT_EQ(picture.pixel(39, 19), Blue);
        }
        const QImage strip = loadResourcePicture(library.get(), QStringLiteral("button_10_move"));
        ASSERT_EQ(strip.size(), QSize(8, 24));
        EXPECT_EQ(strip.pixel(7, 23), Yellow);

        EXPECT_TRUE(loadResourcePicture(library.get(), QStringLiteral("Messagebox_Ok_Down")).isNull());
        EXPECT_TRUE(loadResourcePicture(library.get(), QString()).isNull());
    }
}

// Without a library, and for a bitmap whose bytes are damaged, the picture is empty.
TEST(LoadResourcePicture, EmptyPictureWhenNothingCanBeRead) {
    EXPECT_TRUE(loadResourcePicture(nullptr, QStringLiteral("Messagebox_Ok_Up")).isNull());

    testsupport::TempWorkspace workspace;
    FixtureLibrary fixture;
    fixture.addBitmap(QStringLiteral("Broken_Up"), QByteArray("\x28\0\0\0 not a bitmap", 18));
    const auto library = fixture.open(workspace.filePath(QStringLiteral("Skin.dll")));
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(loadResourcePicture(library.get(), QStringLiteral("Broken_Up")).isNull());
}
