// Pictures the page window draws on pages: the demo pages' object icons and the marks of
// checked answers. Each has a mask of the same name followed by "Mask": white where the page
// shows through, black where the picture lies; the picture itself is black there.
#include <QPainter>

#include "democourse/objecticons.h"
#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

using Drawing = std::function<void(QPainter&, const QRectF&)>;

// Draws on a transparent sheet, then splits the sheet into picture and mask at half cover.
void addMasked(SkinPictures& pictures, const QString& name, QSize size, const Drawing& draw) {
    QImage sheet(size, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, QRectF(QPointF(0, 0), size));
    }
    // Edge pixels are blended with white, the page colour they will stand on.
    QImage onPaper(size, QImage::Format_RGB32);
    onPaper.fill(palette::Paper);
    QPainter(&onPaper).drawImage(0, 0, sheet);
    QImage picture(size, QImage::Format_RGB32);
    QImage mask(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool covered = qAlpha(sheet.pixel(x, y)) >= 128;
            picture.setPixel(x, y, covered ? onPaper.pixel(x, y) : qRgb(0, 0, 0));
            mask.setPixel(x, y, covered ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    pictures.push_back({name, picture});
    pictures.push_back({objecticons::maskName(name), mask});
}

// A filled disc `rim` pixels inside the box with a white icon `inset` pixels inside it.
Drawing disc(const QColor& fill, Icon icon, double rim, double inset) {
    return [fill, icon, rim, inset](QPainter& p, const QRectF& box) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(box.adjusted(rim, rim, -rim, -rim));
        drawIcon(p, icon, box.adjusted(inset, inset, -inset, -inset), palette::Paper);
    };
}

// An icon in its three looks: at rest, under the pointer, pressed.
void addObjectIcon(SkinPictures& pictures, const char* icon, Icon glyph, const QColor& rest,
                   const QColor& hover, const QColor& pressed) {
    addMasked(pictures, QString::fromLatin1(icon), objecticons::Size, disc(rest, glyph, 1, 7));
    addMasked(pictures, objecticons::moveName(icon), objecticons::Size, disc(hover, glyph, 1, 7));
    addMasked(pictures, objecticons::downName(icon), objecticons::Size, disc(pressed, glyph, 1, 7));
}

// The mark of a checked answer.
Drawing answerMark(const QColor& colour, Icon glyph) {
    return disc(colour, glyph, 0.5, 3);
}

}  // namespace

SkinPictures pageObjectPictures() {
    SkinPictures pictures;
    addObjectIcon(pictures, objecticons::Sound, Icon::Speaker, palette::Navy, palette::Sky,
                  palette::NavyDark);
    addObjectIcon(pictures, objecticons::Message, Icon::Bubble, palette::Berry, QColor(0xD0, 0x5A, 0x83),
                  QColor(0x86, 0x25, 0x48));
    addObjectIcon(pictures, objecticons::Film, Icon::Play, palette::Teal, QColor(0x2F, 0xA8, 0x99),
                  QColor(0x15, 0x63, 0x5A));
    addObjectIcon(pictures, objecticons::RolePlay, Icon::Bubble, palette::Teal, palette::Sky,
                  palette::NavyDark);
    addMasked(pictures, QStringLiteral("AnswerTrue3"), {20, 20}, answerMark(palette::Green, Icon::Check));
    addMasked(pictures, QStringLiteral("AnswerFalse3"), {20, 20}, answerMark(palette::Red, Icon::Cross));
    return pictures;
}

}  // namespace democourse::skin
