// The progress report windows: the background with room for the tabs, charts, info panel and
// legend box; the tab faces (the windows write their captions on them); the close button. (The
// contact details window shows the page window's large background behind its fields.)
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kReport(1024, 768);
constexpr int kProgressTitleBar = 28;

QImage reportBackground() {
    QImage image(kReport, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kReport.width(), kProgressTitleBar), palette::Navy);
    drawIcon(p, Icon::Units, QRectF(8, 5, 18, 18), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(14, true));
    p.drawText(QRect(34, 0, 400, kProgressTitleBar), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Your progress"));
    // The tab strip under the title and the panel of the right column.
    p.fillRect(QRect(0, kProgressTitleBar, kReport.width(), 38), palette::Strip);
    p.fillRect(QRect(0, 66, kReport.width(), 1), palette::Line);
    p.fillRect(QRect(789, 67, kReport.width() - 789, kReport.height() - 67), palette::NavyDark);
    p.setPen(palette::Mist);
    p.setFont(latinFont(12, true));
    p.drawText(QRect(800, 96, 210, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Learner"));
    p.setPen(palette::Line);
    p.drawRect(QRect(0, 0, kReport.width() - 1, kReport.height() - 1));
    return image;
}

// A tab face without a caption: the window writes the caption, white on the main tabs (navy
// faces) and black on the section tabs (light faces).
void addTab(SkinPictures& pictures, const QString& stem, const QString& up, const QString& down,
            const QString& move, QSize size, Tone tone = Tone::Tab) {
    pictures.push_back({stem + up, face(size, tone, State::Up, noContent(), palette::Strip)});
    pictures.push_back({stem + down, face(size, tone, State::Down, noContent(), palette::Strip)});
    pictures.push_back({stem + move, face(size, tone, State::Move, noContent(), palette::Strip)});
}

}  // namespace

SkinPictures progressWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("GraphGraphbackground"), reportBackground()});
    const QString up = QStringLiteral("Up");
    addTab(pictures, QStringLiteral("TabButton1"), up, QStringLiteral("Down"), QStringLiteral("Move"),
           {150, 32}, Tone::Primary);
    addTab(pictures, QStringLiteral("TabButton1s"), up, QStringLiteral("Down"), QStringLiteral("Move"),
           {64, 32}, Tone::Primary);
    addTab(pictures, QStringLiteral("TabButton1L"), up, QStringLiteral("Down"), QStringLiteral("Move"),
           {200, 32}, Tone::Primary);
    addTab(pictures, QStringLiteral("TabButton2"), QStringLiteral("up"), QStringLiteral("Down"),
           QStringLiteral("Move"), {120, 30});
    addTab(pictures, QStringLiteral("TabButton3"), QStringLiteral("up"), QStringLiteral("Down"),
           QStringLiteral("Move"), {120, 30});
    addButton(pictures, QStringLiteral("GraphClose"), {QStringLiteral("Up"), {}, QStringLiteral("Down"), {}},
              {34, 28}, Tone::Danger, iconContent(Icon::Close, 14), palette::Navy);
    return pictures;
}

}  // namespace democourse::skin
