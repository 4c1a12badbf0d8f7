// Pictures the page window draws on pages: the demo pages' object icons and the marks of
// checked answers. Each has a mask of the same name followed by "Mask": white where the page
// shows through, black where the picture lies; the picture itself is black there. And the icons
// of the objects the tools place, which have no mask: the page window copies them whole, so
// they are drawn on the page's white.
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

// A picture drawn whole on the page's white.
QImage onPaper(QSize size, const Drawing& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QRectF(QPointF(0, 0), size));
    return image;
}

// The icons the page editor's tools place, by the names it gives a new object of that kind (at
// rest, under the pointer, pressed). They are as high as a row of the editor's icon lists,
// where the object's window offers them.
constexpr QSize kPlacedIcon(24, 24);

void addPlacedIcon(SkinPictures& pictures, const QString& up, const QString& move, const QString& down,
                   Icon glyph, const QColor& rest, const QColor& hover, const QColor& pressed) {
    pictures.push_back({up, onPaper(kPlacedIcon, disc(rest, glyph, 1, 5))});
    pictures.push_back({move, onPaper(kPlacedIcon, disc(hover, glyph, 1, 5))});
    pictures.push_back({down, onPaper(kPlacedIcon, disc(pressed, glyph, 1, 5))});
}

// A learner's memo: a note in its colour, on white at rest, on a light wash under the pointer
// and white on its colour when pressed. The memo window shows the four as a row of choices
// through the mask "MemoMask2"; a page shows the chosen one whole, or through the mask of its
// name with "Mask" where the memo names a mask picture. The note's rounded corners are white in
// the picture, so it looks the same either way on a white page.
constexpr QSize kMemoIcon(22, 22);

QImage memoMask() {
    QImage mask(kMemoIcon, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(QPointF(0, 0), kMemoIcon), 4, 4);
    return mask;
}

Drawing memoFace(const QColor& colour, const QColor& face, const QColor& ink) {
    return [colour, face, ink](QPainter& p, const QRectF& box) {
        p.setPen(QPen(colour, 1));
        p.setBrush(face);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        drawIcon(p, Icon::Memo, box.adjusted(2, 2, -2, -2), ink);
    };
}

void addMemoIcons(SkinPictures& pictures) {
    // Blue, red, yellow and green, as the memo window's voice words name them.
    const QColor colours[] = {palette::Sky, palette::Red, palette::Amber, palette::Green};
    for (int i = 0; i < 4; ++i) {
        const QString stem = QStringLiteral("Memo%1_").arg(i + 1);
        const QColor& colour = colours[i];
        const std::pair<const char*, Drawing> states[] = {
            {"Up", memoFace(colour, palette::Paper, colour)},
            {"Move", memoFace(colour, QColor(0xF3, 0xF7, 0xFB), colour)},
            {"Down", memoFace(colour, colour, palette::Paper)},
        };
        for (const auto& [state, drawing] : states) {
            const QString name = stem + QLatin1String(state);
            pictures.push_back({name, onPaper(kMemoIcon, drawing)});
            pictures.push_back({objecticons::maskName(name), memoMask()});
        }
    }
    pictures.push_back({QStringLiteral("MemoMask2"), memoMask()});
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
    addMemoIcons(pictures);
    // The page editor's new sounds and role plays, films, messages (and message texts) and link
    // icons.
    addPlacedIcon(pictures, QStringLiteral("Sound"), QStringLiteral("soundMove"), QStringLiteral("SoundDown"),
                  Icon::Speaker, palette::Navy, palette::Sky, palette::NavyDark);
    addPlacedIcon(pictures, QStringLiteral("Movie"), QStringLiteral("MovieMove"), QStringLiteral("MovieDown"),
                  Icon::Play, palette::Teal, QColor(0x2F, 0xA8, 0x99), QColor(0x15, 0x63, 0x5A));
    addPlacedIcon(pictures, QStringLiteral("Message"), QStringLiteral("MessageMove"),
                  QStringLiteral("MessageDown"), Icon::Bubble, palette::Berry, QColor(0xD0, 0x5A, 0x83),
                  QColor(0x86, 0x25, 0x48));
    addPlacedIcon(pictures, QStringLiteral("Answer1"), QStringLiteral("Answer1Move"),
                  QStringLiteral("Answer1Down"), Icon::ArrowRight, palette::Amber, QColor(0xF5, 0xB9, 0x62),
                  QColor(0xC9, 0x83, 0x20));
    return pictures;
}

}  // namespace democourse::skin
