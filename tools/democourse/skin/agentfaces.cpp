// The voice-command agent's face: a round face at rest ("MICFULL"), one picture per mouth
// shape it cycles through while it speaks ("MIC2" to "MIC13"), and its eyes closed
// ("miceyecl") and narrowed ("miceyena"). Magenta is the list's see-through colour, so the
// face's edge is drawn without blending into it.
#include <QPainter>
#include <QPainterPath>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kFace(64, 64);
const QColor kSeeThrough(255, 0, 255);
const QColor kSkin(0xF6, 0xD3, 0x8A);
const QColor kRim(0xB9, 0x84, 0x2E);

enum class Eyes { Open, Closed, Narrow };

// The mouth's box on the face: its width and height in pixels; a height of 0 is a closed smile.
struct Mouth {
    double width;
    double height;
};

void drawEyes(QPainter& p, Eyes eyes) {
    for (const double x : {23.0, 41.0}) {
        switch (eyes) {
            case Eyes::Open:
                p.setPen(Qt::NoPen);
                p.setBrush(palette::Ink);
                p.drawEllipse(QPointF(x, 26), 3.5, 5);
                p.setBrush(palette::Paper);
                p.drawEllipse(QPointF(x + 1, 24), 1.2, 1.5);
                break;
            case Eyes::Closed:
                p.setPen(QPen(palette::Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(x - 5, 22, 10, 8), 200 * 16, 140 * 16);
                break;
            case Eyes::Narrow:
                p.setPen(Qt::NoPen);
                p.setBrush(palette::Ink);
                p.drawEllipse(QPointF(x, 27), 4.5, 1.6);
                p.setPen(QPen(palette::Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(x - 5, 20 + (x < 32 ? 0 : 2)), QPointF(x + 5, 20 + (x < 32 ? 2 : 0)));
                break;
        }
    }
}

void drawMouth(QPainter& p, Mouth mouth) {
    const QPointF centre(32, 45);
    if (mouth.height <= 0) {
        p.setPen(QPen(palette::Ink, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x() - mouth.width / 2, centre.y() - 8, mouth.width, 12), 200 * 16, 140 * 16);
        return;
    }
    const QRectF box(centre.x() - mouth.width / 2, centre.y() - mouth.height / 2, mouth.width, mouth.height);
    p.setPen(QPen(palette::Ink, 1.6));
    p.setBrush(QColor(0x7A, 0x1F, 0x2B));
    p.drawRoundedRect(box, mouth.width / 2.2, mouth.height / 2.2);
    // The tongue shows once the mouth is open wide enough.
    if (mouth.height >= 7) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x6C, 0x75));
        p.drawEllipse(QRectF(box.center().x() - mouth.width / 4, box.bottom() - mouth.height / 2.6,
                             mouth.width / 2, mouth.height / 3));
    }
}

// The face on the see-through colour: drawn smooth on a clear sheet, then every pixel the face
// covers at least half is laid on the rim colour and the rest becomes magenta.
QImage face(Eyes eyes, Mouth mouth) {
    QImage sheet(kFace, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kRim, 2));
        p.setBrush(kSkin);
        p.drawEllipse(QRectF(3, 3, 58, 58));
        // The cheeks.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0xA4, 0x7A, 110));
        p.drawEllipse(QPointF(15, 39), 5, 3.5);
        p.drawEllipse(QPointF(49, 39), 5, 3.5);
        drawEyes(p, eyes);
        drawMouth(p, mouth);
    }
    QImage onRim(kFace, QImage::Format_RGB32);
    onRim.fill(kRim);
    QPainter(&onRim).drawImage(0, 0, sheet);
    QImage picture(kFace, QImage::Format_RGB32);
    for (int y = 0; y < kFace.height(); ++y)
        for (int x = 0; x < kFace.width(); ++x)
            picture.setPixel(x, y, qAlpha(sheet.pixel(x, y)) >= 128 ? onRim.pixel(x, y) : kSeeThrough.rgb());
    return picture;
}

}  // namespace

SkinPictures voiceCommandPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("MICFULL"), face(Eyes::Open, {20, 0})});
    // The mouth shapes of speech, from nearly closed to wide open, round and wide.
    const Mouth mouths[] = {{10, 4},  {14, 6},  {18, 8},  {12, 10}, {20, 5},  {16, 12},
                            {22, 10}, {10, 8},  {24, 6},  {14, 14}, {18, 4},  {20, 12}};
    for (int n = 2; n <= 13; ++n)
        pictures.push_back({QStringLiteral("MIC%1").arg(n), face(Eyes::Open, mouths[n - 2])});
    pictures.push_back({QStringLiteral("miceyecl"), face(Eyes::Closed, {18, 0})});
    pictures.push_back({QStringLiteral("miceyena"), face(Eyes::Narrow, {12, 3})});
    return pictures;
}

}  // namespace democourse::skin
