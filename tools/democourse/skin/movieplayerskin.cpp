// The movie player in the product-line style: a 1024 x 768 window with a navy header, a dark
// frame for the film, the tool row under it, the time and volume bars and the caption panel.
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

const QString kPrefix = QStringLiteral("MainForm_Tools_MediaPlayer_");
constexpr QSize kMoviePlayerWindow(1024, 768);
constexpr QRect kFilmFrame(340, 155, 340, 255);  // round the player's 320 x 235 at (350, 165)
constexpr QRect kTitlePlate(272, 41, 469, 36);   // round the film's title at (282, 45, 449, 28)
// The tool row and, right of it, the caption panel (424 x 118 at (516, 637)) stand on it.
constexpr QRect kMovieToolPanel(120, 570, 836, 190);
constexpr QSize kAudioButton(36, 36);
constexpr QSize kPositionBar(580, 16);
constexpr QSize kVolumeBar(200, 14);

QImage moviePlayerBackground() {
    QImage image(kMoviePlayerWindow, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kMoviePlayerWindow.width(), 36), palette::Navy);
    drawIcon(p, Icon::Play, QRectF(12, 7, 22, 22), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(16, true));
    p.drawText(QRect(44, 0, 400, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Relvano Movies"));
    p.fillRect(kFilmFrame, palette::Ink);
    // The player writes the film's title in yellow: it stands on a dark plate.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Navy);
    p.drawRoundedRect(QRectF(kTitlePlate), 6, 6);
    p.setPen(palette::Line);
    p.setBrush(palette::Paper);
    p.drawRoundedRect(QRectF(kMovieToolPanel), 10, 10);
    p.setPen(palette::Slate);
    p.setFont(latinFont(12));
    p.drawText(QRect(139, 735, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Volume"));
    return image;
}

// The caption panel that the caption label and its two buttons stand on: the label (at 15, 7,
// 395 x 72) writes in the window's plain black, so the field behind it is light.
QImage captionPanel() {
    QImage image(424, 118, QImage::Format_RGB32);
    image.fill(palette::Navy);
    QPainter p(&image);
    p.fillRect(QRect(10, 5, 404, 76), palette::Line);
    p.fillRect(QRect(11, 6, 402, 74), palette::Paper);
    return image;
}

}  // namespace

SkinPictures moviePlayerPictures() {
    SkinPictures pictures;
    pictures.push_back({kPrefix + QStringLiteral("Background"), moviePlayerBackground()});
    const std::pair<const char*, Icon> audio[] = {
        {"Play", Icon::Play},        {"Pause", Icon::Pause}, {"Stop", Icon::Stop}, {"First", Icon::Rewind},
        {"Last", Icon::FastForward}, {"Zoom", Icon::Units},  {"Exit", Icon::Close}};
    for (const auto& [name, icon] : audio)
        addButton(pictures, kPrefix + QLatin1String(name), kUpMoveDown, kAudioButton, Tone::Light,
                  iconContent(icon), palette::Paper);
    addButton(pictures, QStringLiteral("Mute"), kUpDown, kAudioButton, Tone::Light,
              iconContent(Icon::Speaker), palette::Paper);
    pictures.push_back({kPrefix + QStringLiteral("Scroll1_BackGround"),
                        sliderTrack(kPositionBar, palette::Paper, palette::MistDark)});
    pictures.push_back(
        {kPrefix + QStringLiteral("Scroll1_Thumb"), sliderKnob({16, 16}, palette::Paper, palette::Navy)});
    pictures.push_back({kPrefix + QStringLiteral("Scroll2_BackGround"),
                        sliderTrack(kVolumeBar, palette::Paper, palette::MistDark)});
    pictures.push_back(
        {kPrefix + QStringLiteral("Scroll2_Thumb"), sliderKnob({14, 14}, palette::Paper, palette::Navy)});
    addButton(pictures, QStringLiteral("Vscipt_show"), kUpDown, {130, 34}, Tone::Primary,
              captionContent(QStringLiteral("Video Script"), 13), palette::Paper);
    pictures.push_back({QStringLiteral("Vscipte_background"), captionPanel()});
    addButton(pictures, QStringLiteral("MediaPlayer_Translate"), kUpDown, {90, 24}, Tone::Light,
              captionContent(QStringLiteral("Farsi"), 12), palette::Navy);
    addButton(pictures, QStringLiteral("Vscipt_button"), kUpDown, {28, 28}, Tone::Header,
              iconContent(Icon::Close), palette::Navy);
    return pictures;
}

}  // namespace democourse::skin
