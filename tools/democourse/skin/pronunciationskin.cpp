// The pronunciation window: its own deep red ground (the colour the window keeps below the
// picture, where the bars of the last attempts show), a light rim round the sentence, the
// gauges' row and the two graphs, the graphs' own grounds, the outcome mark and round buttons.
#include <QPainter>
#include <functional>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

// The window's back colour, the same below the picture.
const QColor kGround(144, 28, 64);
constexpr QSize kWindow(580, 460);
constexpr QSize kGraph(480, 130);
constexpr QSize kOutcomeMark(15, 19);
constexpr QRect kSentence(40, 10, 500, 60);
constexpr QRect kGauges(14, 86, 552, 30);
constexpr QRect kGraphs[] = {{57, 142, 480, 130}, {57, 282, 480, 130}};
inline const StateNames kButtonStates{
    QStringLiteral("Up"), QStringLiteral("Move"), QStringLiteral("Down"), {}};

QImage drawn(QSize size, const QColor& ground, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    return image;
}

QImage background() {
    return drawn(kWindow, kGround, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGround.lighter(118));
        p.drawRoundedRect(QRectF(kGauges), 6, 6);
        p.setPen(QPen(palette::Mist, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(kSentence).adjusted(-4, -4, 4, 4), 6, 6);
        for (const QRect& graph : kGraphs)
            p.drawRect(QRectF(graph).adjusted(-2, -2, 2, 2));
        p.setPen(palette::MistDark);
        p.drawRect(QRect(0, 0, kWindow.width() - 1, kWindow.height() - 1));
    });
}

// A graph's ground: white with a faint middle line and quarters, and what it shows.
QImage graphGround(const QString& caption) {
    return drawn(kGraph, palette::Paper, [&caption](QPainter& p) {
        p.setPen(QPen(palette::Mist, 1));
        for (int quarter = 1; quarter < 4; ++quarter)
            p.drawLine(QPointF(0, kGraph.height() * quarter / 4.0), QPointF(kGraph.width(), kGraph.height() * quarter / 4.0));
        p.setPen(palette::Slate);
        p.setFont(latinFont(11, true));
        p.drawText(QRect(6, 3, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, caption);
    });
}

QImage mark(const QColor& colour) {
    return drawn(kOutcomeMark, kGround, [&colour](QPainter& p) {
        p.setPen(QPen(palette::Paper, 1.5));
        p.setBrush(colour);
        p.drawEllipse(QRectF(1, 3, 13, 13));
    });
}

}  // namespace

SkinPictures pronunciationWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("GraphBackground"), background()});
    pictures.push_back({QStringLiteral("Graph1BG"), graphGround(QStringLiteral("Model"))});
    pictures.push_back({QStringLiteral("Graph2BG"), graphGround(QStringLiteral("My voice"))});
    pictures.push_back({QStringLiteral("GraphNonRec"), mark(palette::Slate)});
    pictures.push_back({QStringLiteral("GraphGreenRec"), mark(palette::Green)});
    pictures.push_back({QStringLiteral("GraphRedRec"), mark(palette::Red)});
    const struct {
        const char* stem;
        Icon icon;
        Tone tone;
        QSize size;
    } buttons[] = {
        {"GraphGraph", Icon::Chart, Tone::Light, {44, 34}},
        {"GraphMute", Icon::Mic, Tone::Light, {44, 34}},
        {"Graphexit", Icon::Power, Tone::Light, {44, 34}},
        {"play_org", Icon::Speaker, Tone::Primary, {46, 46}},
        {"play_Src", Icon::Play, Tone::Light, {46, 46}},
    };
    for (const auto& b : buttons)
        addButton(pictures, QString::fromLatin1(b.stem), kButtonStates, b.size, b.tone, iconContent(b.icon, 22),
                  kGround);
    return pictures;
}

}  // namespace democourse::skin
