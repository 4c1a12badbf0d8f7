#include "skins/pictures/resourcepicture.h"

#include <gtest/gtest.h>

#include <QFile>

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

// Each load gives a picture of its own: what one window paints on its picture does not reach
// the next window that loads it, whether the library kept the picture or not (one larger
// than the library keeps is given whole all the same).
TEST(LoadResourcePicture, EachLoadGivesAPictureOfItsOwn) {
    testsupport::TempWorkspace workspace;
    FixtureLibrary fixture;
    fixture.addPicture(QStringLiteral("Messagebox_Ok_Up"), okUpPicture())
        .addPicture(QStringLiteral("Huge_Background"), testsupport::solidImage(1600, 1400, Yellow));
    const auto library = fixture.open(workspace.filePath(QStringLiteral("Skin.dll")));
    ASSERT_NE(library, nullptr);
    ASSERT_GT(1600 * 1400 * 4 / 1024, platform::ResourceLibrary::LargestKeptPictureKiB);
    const struct {
        const char* name;
        const char* again;
        QRgb colour;
    } rows[] = {
        {"Messagebox_Ok_Up", "MESSAGEBOX_OK_UP", Red},
        {"Huge_Background", "huge_background", Yellow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QImage first = loadResourcePicture(library.get(), QString::fromLatin1(row.name));
        ASSERT_FALSE(first.isNull());
        first.fill(Qt::black);
        const QImage second = loadResourcePicture(library.get(), QString::fromLatin1(row.again));
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(second.pixel(0, 0), row.colour);
        EXPECT_EQ(first.pixel(0, 0), 0xFF000000u);
    }
}

// The library's bitmaps are read from its file when they are asked for: a file cut short
// after the library opened gives empty pictures for what it lost, never a read past its end.
TEST(LoadResourcePicture, ALibraryFileCutShortGivesEmptyPictures) {
    testsupport::TempWorkspace workspace;
    FixtureLibrary fixture;
    fixture.addPicture(QStringLiteral("Messagebox_Ok_Up"), okUpPicture());
    const QString path = workspace.filePath(QStringLiteral("Skin.dll"));
    const auto library = fixture.open(path);
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(QFile::resize(path, 600));
    EXPECT_TRUE(loadResourcePicture(library.get(), QStringLiteral("Messagebox_Ok_Up")).isNull());
    EXPECT_FALSE(library->bitmap(QStringLiteral("Messagebox_Ok_Up")));
}

// A picture decoded once is kept under its name in any case and given again without a read
// of the file; a picture larger than any window's background is not kept and is read again.
TEST(LoadResourcePicture, SmallPicturesAreKeptAndLargeOnesReadAgain) {
    testsupport::TempWorkspace workspace;
    FixtureLibrary fixture;
    fixture.addPicture(QStringLiteral("Messagebox_Ok_Up"), okUpPicture())
        .addPicture(QStringLiteral("Huge_Background"), testsupport::solidImage(1600, 1400, Yellow));
    const QString path = workspace.filePath(QStringLiteral("Skin.dll"));
    const auto library = fixture.open(path);
    ASSERT_NE(library, nullptr);
    for (const char* name : {"Messagebox_Ok_Up", "Huge_Background"})
        ASSERT_FALSE(loadResourcePicture(library.get(), QString::fromLatin1(name)).isNull());
    ASSERT_TRUE(QFile::resize(path, 600));
    const struct {
        const char* name;
        bool kept;
    } rows[] = {{"messagebox_ok_up", true}, {"MESSAGEBOX_OK_UP", true}, {"Huge_Background", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(loadResourcePicture(library.get(), QString::fromLatin1(row.name)).isNull(), !row.kept);
    }
}

// A window background of the windows' full size is decoded once: opened again, the window gets
// the same pixels without a read of the file, while the pictures of a window's buttons stay kept
// beside it.
TEST(LoadResourcePicture, AWindowBackgroundIsDecodedOnce) {
    testsupport::TempWorkspace workspace;
    FixtureLibrary fixture;
    fixture.addPicture(QStringLiteral("GraphGraphbackground"), testsupport::solidImage(1024, 768, Blue))
        .addPicture(QStringLiteral("Messagebox_Ok_Up"), okUpPicture());
    const QString path = workspace.filePath(QStringLiteral("Skin.dll"));
    const auto library = fixture.open(path);
    ASSERT_NE(library, nullptr);
    const QImage first = loadResourcePicture(library.get(), QStringLiteral("GraphGraphbackground"));
    ASSERT_EQ(first.size(), QSize(1024, 768));
    ASSERT_FALSE(loadResourcePicture(library.get(), QStringLiteral("Messagebox_Ok_Up")).isNull());
    ASSERT_TRUE(QFile::resize(path, 600));
    const QImage again = loadResourcePicture(library.get(), QStringLiteral("graphgraphbackground"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again.pixel(1023, 767), Blue);
    EXPECT_FALSE(loadResourcePicture(library.get(), QStringLiteral("Messagebox_Ok_Up")).isNull());
}

// A picture to be decoded on first use has its size at once and is read from the library only
// when first asked for, then with the pixels loadResourcePicture gives; it keeps the library
// open. A name the library lacks gives no picture at once.
TEST(ResourcePictureOnUse, ReadFromTheLibraryWhenFirstAskedFor) {
    testsupport::TempWorkspace workspace;
    FixtureLibrary fixture;
    fixture.addPicture(QStringLiteral("Messagebox_Ok_Up"), okUpPicture())
        .addPicture(QStringLiteral("Button_10_Move"), testsupport::solidImage(8, 24, Yellow), {8});
    const QString path = workspace.filePath(QStringLiteral("Skin.dll"));
    auto library = fixture.open(path);
    ASSERT_NE(library, nullptr);
    const skins::SkinPicture up = skins::resourcePictureOnUse(library.get(), QStringLiteral("messagebox_ok_up"));
    const skins::SkinPicture strip = skins::resourcePictureOnUse(library.get(), QStringLiteral("Button_10_Move"));
    const skins::SkinPicture missing =
        skins::resourcePictureOnUse(library.get(), QStringLiteral("Messagebox_Ok_Down"));
    EXPECT_FALSE(up.isMade());
    EXPECT_FALSE(strip.isMade());
    EXPECT_EQ(up.size(), QSize(40, 20));
    EXPECT_EQ(strip.size(), QSize(8, 24));
    EXPECT_TRUE(missing.isMade());
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_TRUE(skins::resourcePictureOnUse(nullptr, QStringLiteral("Messagebox_Ok_Up")).isEmpty());

    const QImage expected = loadResourcePicture(library.get(), QStringLiteral("Messagebox_Ok_Up"));
    library.reset();
    EXPECT_EQ(up.image(), expected);
    EXPECT_TRUE(up.isMade());
    // Cut short after the picture was given: the strip is read only now, and no longer is there.
    ASSERT_TRUE(QFile::resize(path, 600));
    EXPECT_TRUE(strip.image().isNull());
}
