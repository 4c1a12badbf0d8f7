/*
 * Registers font files with the application, hands out pixel-sized fonts of three faces and draws
 * right-to-left text. loadFaces() stores the family names it found in the one shared Faces object,
 * and the three font functions read them back from there on each call. A font asked for before
 * loadFaces() therefore carries the names written in Faces, whether or not such a family is
 * installed.
 */
#include "democourse/style.h"

#include <QFontDatabase>
#include <QPainter>

#include "democourse/logging.h"

namespace democourse {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/noto/";

struct Faces {
    QString latin = QStringLiteral("Noto Sans");
    QString persian = QStringLiteral("Noto Sans Arabic");
    QString naskh = QStringLiteral("Noto Naskh Arabic");
};

Faces& faces() {
    static Faces f;
    return f;
}

// The family of the first file that loads; `fallback` when none does.
QString addFiles(const QStringList& files, const QString& fallback) {
    QString family;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) + file);
        if (id < 0) {
            qCWarning(lcDemoCourse) << "The font file" << file << "is missing; install fonts-noto-core";
            continue;
        }
        // The first family found names the face, but the loop goes on so that the bold file is
        // registered too and setBold() can find its real weight.
        if (family.isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family.isEmpty() ? fallback : family;
}

QFont font(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Without hinting, glyph outlines are not fitted to the pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace

bool loadFaces() {
    Faces& f = faces();
    const QString fallback = QFont().defaultFamily();
    f.latin =
        addFiles({QStringLiteral("NotoSans-Regular.ttf"), QStringLiteral("NotoSans-Bold.ttf")}, fallback);
    f.persian = addFiles(
        {QStringLiteral("NotoSansArabic-Regular.ttf"), QStringLiteral("NotoSansArabic-Bold.ttf")}, fallback);
    f.naskh =
        addFiles({QStringLiteral("NotoNaskhArabic-Regular.ttf"), QStringLiteral("NotoNaskhArabic-Bold.ttf")},
                 fallback);
    return f.latin != fallback && f.persian != fallback && f.naskh != fallback;
}

QFont latinFont(int pixelSize, bool bold) {
    return font(faces().latin, pixelSize, bold);
}

QFont persianFont(int pixelSize, bool bold) {
    return font(faces().persian, pixelSize, bold);
}

QFont naskhFont(int pixelSize, bool bold) {
    return font(faces().naskh, pixelSize, bold);
}

QRectF drawPersian(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    painter.save();
    painter.setLayoutDirection(Qt::RightToLeft);
    QRectF used;
    // With a right-to-left layout Qt swaps AlignLeft and AlignRight; AlignAbsolute stops that. The
    // save and restore around it keep the direction from leaking into the caller's later drawing.
    painter.drawText(box, flags | Qt::AlignAbsolute, text, &used);
    painter.restore();
    return used;
}

}  // namespace democourse
