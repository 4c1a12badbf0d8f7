// The role-play windows and the movie game in the product-line style: the start window
// (FormRolePlayStart, 320 x 390: the speaker list on a paper panel, Play and Record beside it,
// Start, Exit and Delete under it), the role-play test (RolePlayTestWindow, 700 x 470, its
// buttons in a row at the bottom) and the movie game (FormMovieGame, 627 x 611).
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

// The role-play test's start window is 270 high and ends in this background's rows from 318
// on, drawn from its y 198: the background is 390 high so that those rows reach its bottom.
constexpr QSize kStartWindow(320, 390);
constexpr int kStartStripTop = 305;  // the buttons' strip, to the bottom
constexpr QRect kSpeakerPanel(20, 22, 252, 166);  // round the list at (28, 29, 236, 152)
constexpr QSize kStartButton(84, 40);
constexpr QSize kModeButton(76, 40);
constexpr QSize kTestWindow(700, 470);
constexpr int kTestStripTop = 408;  // under the lowest box of text
constexpr QSize kTestButton(84, 40);
constexpr QSize kGameWindow(627, 611);
constexpr QSize kCloseButton(30, 30);
constexpr QSize kSmallCloseButton(20, 20);  // in the start window's header
constexpr QSize kPlayButton(32, 32);

// A window of `size` with a navy header bar of `headerHeight` holding `title`.
QImage windowWithHeader(QSize size, int headerHeight, const QString& title) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, size.width(), headerHeight), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(10, 0, size.width() - 60, headerHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    return image;
}

QImage startBackground() {
    QImage image = windowWithHeader(kStartWindow, 20, QStringLiteral("Role Play"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette::Line);
    p.setBrush(palette::Paper);
    p.drawRoundedRect(QRectF(kSpeakerPanel), 8, 8);
    p.fillRect(QRect(0, kStartStripTop, kStartWindow.width(), kStartWindow.height() - kStartStripTop),
               palette::Strip);
    return image;
}

// The window writes the speakers' names and the other speaker's line in white straight on its
// background: a dark body, the buttons on a strip at the bottom.
QImage testBackground() {
    QImage image = windowWithHeader(kTestWindow, 56, QStringLiteral("Role Play Test"));
    QPainter p(&image);
    p.fillRect(QRect(0, 56, kTestWindow.width(), kTestStripTop - 56), palette::NavyDark);
    p.fillRect(QRect(0, kTestStripTop, kTestWindow.width(), kTestWindow.height() - kTestStripTop),
               palette::Navy);
    return image;
}

// The four answers stand in white on the dark panel under the film.
QImage gameBackground() {
    QImage image = windowWithHeader(kGameWindow, 44, QString());
    QPainter p(&image);
    p.fillRect(QRect(103, 44, 420, 308), palette::Ink);  // round the film at (113, 48, 400, 300)
    p.fillRect(QRect(0, 360, kGameWindow.width(), kGameWindow.height() - 360), palette::NavyDark);
    return image;
}

}  // namespace

SkinPictures rolePlayPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("RolePlaybackground"), startBackground()});
    const StateNames withMove{QStringLiteral("Up"), QStringLiteral("Move"), QStringLiteral("Down"), {}};
    addButton(pictures, QStringLiteral("RolePlayStart"), withMove, kStartButton, Tone::Primary,
              captionContent(QStringLiteral("Start"), 14), palette::Strip);
    addButton(pictures, QStringLiteral("RolePlayExit"), withMove, kStartButton, Tone::Light,
              captionContent(QStringLiteral("Exit"), 14), palette::Strip);
    addButton(
        pictures, QStringLiteral("RolePlayDelete"),
        {QStringLiteral("Up"), QStringLiteral("Move"), QStringLiteral("Down"), QStringLiteral("Disable")},
        kStartButton, Tone::Light, captionContent(QStringLiteral("Delete"), 14), palette::Strip);
    // The window's table takes "…Down" for the small exit's up face and "…Up" for its down face.
    addButton(pictures, QStringLiteral("RolePlayExitSmall"),
              {QStringLiteral("Down"), {}, QStringLiteral("Up"), {}}, kSmallCloseButton, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);
    const StateNames upDown{QStringLiteral("Up"), {}, QStringLiteral("Down"), {}};
    addButton(pictures, QStringLiteral("RolePlayPlay"), upDown, kModeButton, Tone::Light,
              iconCaptionContent(Icon::Play, QStringLiteral("Play"), 13), palette::Mist);
    addButton(pictures, QStringLiteral("RolePlayRecord"), upDown, kModeButton, Tone::Light,
              iconCaptionContent(Icon::Stop, QStringLiteral("Record"), 13), palette::Mist);

    pictures.push_back({QStringLiteral("roleplaytest_BackGround"), testBackground()});
    const std::pair<const char*, const char*> testButtons[] = {{"RolePlayTest_Mute", "Mute"},
                                                               {"RolePlayTest_ignor", "Ignore"},
                                                               {"RolePlayTest_MicSetup", "Microphone"}};
    for (const auto& [stem, caption] : testButtons)
        addButton(pictures, QLatin1String(stem), kUpMoveDown, kTestButton, Tone::Light,
                  captionContent(QLatin1String(caption), 12), palette::Navy);
    // The play button of a turn: the window's table takes "_Move" for its up face, "_Up" for
    // the pointer over it.
    addButton(pictures, QStringLiteral("PlayAudio"),
              {QStringLiteral("_Move"), QStringLiteral("_Up"), QStringLiteral("_down"), {}}, kPlayButton,
              Tone::Light, iconContent(Icon::Play), palette::NavyDark);
    addButton(pictures, QStringLiteral("RolePlayTest_Exit"), kUpMoveDown, kCloseButton, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);

    pictures.push_back({QStringLiteral("FilmGame_BackGround"), gameBackground()});
    addButton(pictures, QStringLiteral("FilmGame_Exit"), kUpDown, kCloseButton, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);
    return pictures;
}

}  // namespace democourse::skin
