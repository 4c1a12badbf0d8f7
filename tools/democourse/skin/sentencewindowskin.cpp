// The sentence window: a navy title bar, a white box behind the learner's line, the outcome mark
// at the left and a row of round buttons along the bottom.
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kWindow(639, 200);
constexpr QSize kMark(54, 70);
inline const StateNames kPlainUpMoveDown{
    QStringLiteral("Up"), QStringLiteral("Move"), QStringLiteral("Down"), {}};

QImage sentenceBackground() {
    QImage image(kWindow, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kWindow.width(), 24), palette::Navy);
    drawIcon(p, Icon::Mic, QRectF(8, 3, 18, 18), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(32, 0, 400, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Say the line"));
    p.setPen(palette::Line);
    p.setBrush(palette::Paper);
    p.drawRoundedRect(QRectF(88.5, 60.5, 503, 71), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, kWindow.width() - 1, kWindow.height() - 1));
    return image;
}

QImage mark(const QColor& colour, Icon icon) {
    QImage image(kMark, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(3, 14, 48, 48));
    drawIcon(p, icon, QRectF(13, 24, 28, 28), palette::Paper);
    return image;
}

}  // namespace

SkinPictures sentenceWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("SRbackground"), sentenceBackground()});
    pictures.push_back({QStringLiteral("non_rec"), mark(palette::Slate, Icon::Mic)});
    pictures.push_back({QStringLiteral("Green_rec"), mark(palette::Green, Icon::Check)});
    pictures.push_back({QStringLiteral("Red_rec"), mark(palette::Red, Icon::Cross)});
    const struct {
        const char* stem;
        Icon icon;
        Tone tone;
    } buttons[] = {
        {"Graph", Icon::Chart, Tone::Light},         {"Srexit", Icon::Power, Tone::Light},
        {"SrIgnor", Icon::FastForward, Tone::Light}, {"SrMicSetup", Icon::Gear, Tone::Light},
        {"SRPLayOrg", Icon::Speaker, Tone::Primary}, {"SRMute", Icon::Mic, Tone::Light},
    };
    for (const auto& b : buttons)
        addButton(pictures, QString::fromLatin1(b.stem), kPlainUpMoveDown, {44, 44}, b.tone,
                  iconContent(b.icon, 24), palette::Mist);
    return pictures;
}

}  // namespace democourse::skin
