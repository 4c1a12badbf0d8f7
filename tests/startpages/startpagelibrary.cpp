/*
 * Derives a solid picture for each bitmap name from a hash of that name, so a test can work out
 * the expected colour and size from the name alone instead of keeping a table. The skin tables are
 * walked through a PictureSet, which drops repeated and withheld names before they reach the
 * fixture library. startPageLibrary adds the main background first, keeps the built bytes for
 * later calls with the same inputs, and hands them to openLibrary, which writes them to disk and
 * opens the result.
 */
#include "startpagelibrary.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSet>

#include "platform/winlib/resourcelibrary.h"
#include "startpages/families.h"

namespace launchertest {
namespace {

// FNV-1a over the upper-cased name: the library ignores case, so do the colours.
quint32 nameHash(const QString& name) {
    quint32 h = 2166136261u;
    for (const char c : name.toUpper().toLatin1()) {
        // The cast keeps the byte in 0 to 255; where char is signed, a Latin-1 letter above 127
        // would otherwise be sign-extended and change the upper bits of the hash.
        h ^= static_cast<quint8>(c);
        h *= 16777619u;
    }
    return h;
}

// Edition 2's unit buttons, which take their hover and pressed pictures when the page is
// activated.
QStringList unitStems() {
    QStringList stems;
    for (int i = 0; i <= 26; ++i)
        stems << (i == 8   ? QStringLiteral("ii_button")
                  : i == 9 ? QStringLiteral("ij_button")
                           : QStringLiteral("%1_button").arg(i, 2, 10, QLatin1Char('0')));
    return stems;
}

// Adds each whole name once (the library ignores case), unless it is missing on purpose.
class PictureSet {
public:
    PictureSet(testsupport::FixtureLibrary& library, const QStringList& missing) : library_(library) {
        // Withheld names are entered as if already added, so add() needs only one check for both
        // cases.
        for (const QString& name : missing)
            added_.insert(name.toUpper());
    }
    // The first picture under a name wins; a later one is dropped even if its size differs.
    void add(const QString& name, const QImage& picture) {
        if (added_.contains(name.toUpper()))
            return;
        added_.insert(name.toUpper());
        library_.addPicture(name, picture);
    }
    void addElement(const startpages::SkinElement& element) {
        if (element.stem.isEmpty())
            return;
        const startpages::Suffixes& s = element.suffixes;
        for (const std::optional<QString>& suffix :
             {s.picture, s.pictureMove, s.pictureDown, s.pictureDisable}) {
            if (suffix && !suffix->isEmpty())
                add(element.stem + *suffix, pictureOf(element.stem, *suffix));
        }
        // This is a whole bitmap name, not a suffix: the colour comes from that name, but the size
        // is still that of the element's stem.
        if (!element.pictureMoveName.isEmpty()) {
            const QSize size = sizeOfStem(element.stem);
            add(element.pictureMoveName,
                testsupport::solidImage(size.width(), size.height(), colourOf(element.pictureMoveName)));
        }
    }

private:
    testsupport::FixtureLibrary& library_;
    QSet<QString> added_;
};

}  // namespace

// The pointers refer into the families' own lists, so the caller owns nothing and must not delete
// them.
std::vector<const startpages::StartPageSkin*> everySkin() {
    using namespace startpages;
    std::vector<const StartPageSkin*> skins;
    for (const auto* list :
         {&corvelle::skins(), &corvelle::productLineSkins(), &corvelle::partnerSkins(), &gorsewyn::skins(),
          &duvessa::skins(), &newerstyle::skins(), &olderstyle::columnSkins(), &loopstyle::skins(),
          &blockstyle::skins(), &partnerbrand::skins(), &earlier::skins(), &olderstyle::packRuledSkins()}) {
        for (const StartPageSkin& skin : *list)
            skins.push_back(&skin);
    }
    return skins;
}

QRgb colourOf(const QString& bitmapName) {
    // The low 24 bits of the hash become red, green and blue; the alpha byte is forced to opaque.
    return 0xFF000000u | (nameHash(bitmapName) & 0x00FFFFFFu);
}

QSize sizeOfStem(const QString& stem) {
    // Edition 2's unit columns step by this element's height.
    if (stem == QLatin1String("00_button"))
        return {64, 40};
    const quint32 h = nameHash(stem);
    // Width falls in 30 to 79 and height in 12 to 41. A hash of 1234 gives 30 + 34 = 64 wide and
    // 12 + 24 = 36 high.
    return {30 + static_cast<int>(h % 50), 12 + static_cast<int>((h / 50) % 30)};
}

QImage pictureOf(const QString& stem, const QString& suffix) {
    const QSize size = sizeOfStem(stem);
    return testsupport::solidImage(size.width(), size.height(), colourOf(stem + suffix));
}

QImage workbookPicture(int n) {
    return testsupport::solidImage(20 + n, 30 + n, colourOf(QStringLiteral("FirstPage_Workbook0%1").arg(n)));
}

QSize backgroundSize(const QString& name) {
    return {1024, 701 + static_cast<int>(nameHash(name) % 60)};
}

// Adds straight to the library without PictureSet's check for repeats. Only a null suffix is
// skipped: an empty one adds a picture under the bare stem.
void addStem(testsupport::FixtureLibrary& library, const ElementRow& row) {
    const QString stem = QString::fromLatin1(row.stem);
    for (const char* suffix : {row.up, row.move, row.down, row.disable}) {
        if (suffix == nullptr || stem.isEmpty())
            continue;
        library.addPicture(stem + QString::fromLatin1(suffix), pictureOf(stem, QString::fromLatin1(suffix)));
    }
}

void addSkinPictures(testsupport::FixtureLibrary& library, const QStringList& missing,
                     const startpages::StartPageSkin* only) {
    // Treating the main background as missing keeps a skin that names it from adding it at 800 by
    // 600; the caller adds it in the size it needs.
    PictureSet pictures(library, QStringList(missing) << QStringLiteral("FirstPage_Background"));
    const std::vector<const startpages::StartPageSkin*> skins =
        only != nullptr ? std::vector<const startpages::StartPageSkin*>{only} : everySkin();
    for (const startpages::StartPageSkin* skin : skins) {
        if (!skin->background.isEmpty())
            pictures.add(skin->background, testsupport::solidImage(800, 600, colourOf(skin->background)));
        if (skin->backgroundByPack) {
            for (const auto& [value, name] : skin->backgroundByPack->names) {
                const QSize size = backgroundSize(name);
                pictures.add(name, testsupport::solidImage(size.width(), size.height(), colourOf(name)));
            }
        }
        for (const startpages::SkinElement& element : skin->elements)
            pictures.addElement(element);
        if (skin->settingsButton)
            pictures.addElement(*skin->settingsButton);
    }
    // These stand outside the loop over the skins, so they are added even when a single skin is
    // asked for.
    for (const QString& stem : unitStems()) {
        for (const QString& suffix : {QStringLiteral("_Move"), QStringLiteral("_Down")})
            pictures.add(stem + suffix, pictureOf(stem, suffix));
    }
    for (int n = 1; n <= 3; ++n)
        pictures.add(QStringLiteral("FirstPage_Workbook0%1").arg(n), workbookPicture(n));
    // Twelve frames of 71 by 72 stacked downwards, 864 pixels in all; frame 11 starts at y = 792
    // and has the colour 0xFF000B.
    QImage strip(71, 72 * 12, QImage::Format_RGB32);
    for (int k = 0; k < 12; ++k) {
        QPainter painter(&strip);
        painter.fillRect(0, 72 * k, 71, 72, QColor::fromRgb(0xFF0000u + static_cast<quint32>(k)));
    }
    pictures.add(QStringLiteral("RelvLogo_Move_Trans"), strip);
}

std::shared_ptr<platform::ResourceLibrary> startPageLibrary(const QString& nativePath, QSize background,
                                                            const QStringList& missing,
                                                            const startpages::StartPageSkin* skin) {
    static QHash<QString, QByteArray> built;
    // A null skin, meaning all skins, gives 0 as the last part. The missing names count in the
    // order given, so the same names in another order are built again.
    const QString key = QStringLiteral("%1x%2 %3 %4")
                            .arg(background.width())
                            .arg(background.height())
                            .arg(missing.join(u' '))
                            .arg(reinterpret_cast<quintptr>(skin));  // skins may share a name
    if (!built.contains(key)) {
        testsupport::FixtureLibrary library;
        // Added directly, so listing this name in `missing` does not remove it. Its colour is
        // fixed rather than taken from the name.
        library.addPicture(QStringLiteral("FirstPage_Background"),
                           testsupport::solidImage(background.width(), background.height(), 0xFF203040u));
        addSkinPictures(library, missing, skin);
        built.insert(key, library.build());
    }
    // Only the bytes are reused; the file is written anew on each call, so every caller can pass
    // its own path.
    return openLibrary(nativePath, built.value(key));
}

std::shared_ptr<platform::ResourceLibrary> openLibrary(const QString& nativePath, const QByteArray& built) {
    QFile file(nativePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(built) != built.size())
        return nullptr;
    // Closing flushes the buffered bytes; without it the library could be opened while part of the
    // file is still unwritten.
    file.close();
    return platform::ResourceLibrary::open(nativePath);
}

}  // namespace launchertest
