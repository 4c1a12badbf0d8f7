// The product-line pack page of edition 10 (1024 x 768): the background, the book's four part
// buttons on the left, the four commands on the right, the header and tool-row buttons and
// the logo strip that plays in the bottom corner.
#include <QPainter>
#include <cmath>
#include <tuple>

#include "democourse/skin/skins.h"
#include "democourse/skin/startpagecards.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QRect kToolRow(0, 22, 1024, 34);
constexpr QSize kPartButton(250, 118);
constexpr QSize kCommandButton(150, 118);
constexpr QRect kCover(340, 59, 480, 532);
constexpr QRect kFooter(0, 606, 1024, 162);
// The logo strip: 12 frames of 71 x 72 one below the other, which the page plays at (928, 669).
constexpr QSize kLogoFrame(71, 72);
constexpr int kLogoFrames = 12;

using Card = StartPageCard;

const Card kParts[] = {
    {"FirstPage_Intro", "Part One", "Units 1 and 2", "بخش اول", Icon::Book},
    {"FirstPage_Book1", "Part Two", "Not part of the demo", "بخش دوم", Icon::Book},
    {"FirstPage_Book2", "Part Three", "Not part of the demo", "بخش سوم", Icon::Book},
    {"FirstPage_Book3", "Part Four", "Not part of the demo", "بخش چهارم", Icon::Book},
};

// A part button: an icon disc, the title, a subtitle and the Persian name.
Content partContent(const Card& card) {
    return bookCardContent(card, {12, 48, 11, 14, 8, 22, 12, 30, 12, 44, 34, 16, 32, 28});
}

// A command button: the icon disc above the title and the Persian name.
Content commandButtonContent(const Card& card) {
    return [card](QPainter& p, const QRectF& box, const QColor& ink) {
        const QRectF circle(box.center().x() - 22, box.top() + 10, 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(discColour(ink));
        p.drawEllipse(circle);
        drawIcon(p, card.icon, circle.adjusted(10, 10, -10, -10), palette::Paper);
        p.setPen(palette::Navy);
        p.setFont(latinFont(17, true));
        p.drawText(QRectF(box.left(), circle.bottom() + 4, box.width(), 24), Qt::AlignCenter,
                   QString::fromUtf8(card.title));
        p.setPen(palette::Teal);
        p.setFont(persianFont(14, true));
        drawPersian(p, QRectF(box.left(), box.bottom() - 26, box.width(), 24), Qt::AlignCenter,
                    QString::fromUtf8(card.persian));
    };
}

// The cover of the book in the middle of the page: its name, a drawn book and what it holds.
void drawPackCover(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Navy);
    p.drawRoundedRect(QRectF(kCover), 12, 12);
    const QPointF stars[] = {{390, 110}, {770, 96}, {742, 176}, {420, 214}};
    for (const QPointF& star : stars) {
        p.setBrush(QColor(0x7F, 0x9C, 0xBF));
        p.drawEllipse(star, 3, 3);
    }
    p.setPen(palette::Paper);
    p.setFont(latinFont(44, true));
    p.drawText(QRect(kCover.left(), 96, kCover.width(), 56), Qt::AlignCenter, QStringLiteral("Relvano"));
    p.setPen(palette::Amber);
    p.setFont(latinFont(28, true));
    p.drawText(QRect(kCover.left(), 150, kCover.width(), 40), Qt::AlignCenter,
               QStringLiteral("English  ·  Intro"));
    p.setPen(palette::MistDark);
    p.setFont(persianFont(22, true));
    drawPersian(p, QRect(kCover.left(), 194, kCover.width(), 40), Qt::AlignCenter,
                QStringLiteral("انگلیسی رلوانو · آغاز"));
    // An open book on an amber disc.
    const QPointF centre(kCover.center().x() + 1, 340);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Amber);
    p.drawEllipse(centre, 76, 76);
    drawIcon(p, Icon::Book, QRectF(centre.x() - 52, centre.y() - 52, 104, 104), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(16));
    p.drawText(QRect(kCover.left() + 30, 440, kCover.width() - 60, 60), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Two units of dialogues, new words, grammar and exercises, "
                              "with every line spoken."));
    p.setPen(palette::MistDark);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(kCover.left(), 520, kCover.width(), 24), Qt::AlignCenter,
               QStringLiteral("Choose Part One to begin"));
    p.setFont(persianFont(16));
    drawPersian(p, QRect(kCover.left(), 546, kCover.width(), 30), Qt::AlignCenter,
                QStringLiteral("برای شروع، بخش اول را انتخاب کنید"));
}

// The page's background: header, tool row, the panel behind the buttons, the cover and the
// footer; the buttons and the logo lie on it.
QImage packPageBackground() {
    QImage image(kStartPage, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kStartPage.width(), kStartPageHeader), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    // Centred: in design mode the start page's "Media Path" button stands at the header's left
    // (224 to 313), and minimise and exit stand at its right end.
    p.drawText(QRect(0, 0, kStartPage.width(), kStartPageHeader), Qt::AlignCenter,
               QStringLiteral("Relvano English  ·  Course Player"));
    p.fillRect(kToolRow, palette::Strip);
    p.fillRect(QRect(0, kToolRow.bottom() + 1, kStartPage.width(), 1), palette::Line);

    p.setPen(Qt::NoPen);
    p.setBrush(kStartPagePanel);
    p.drawRoundedRect(QRectF(50, 64, 274, 534), 10, 10);
    p.drawRoundedRect(QRectF(835, 64, 174, 534), 10, 10);
    drawPackCover(p);

    p.fillRect(kFooter, palette::Strip);
    p.fillRect(QRect(0, kFooter.top(), kStartPage.width(), 1), palette::Line);
    p.setPen(palette::Ink);
    p.setFont(latinFont(17, true));
    p.drawText(QRect(62, 640, 700, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("English for Persian speakers"));
    p.setPen(palette::Slate);
    p.setFont(latinFont(13));
    p.drawText(QRect(62, 670, 760, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A short demo book of the course: dialogues to listen to, words, grammar and "
                              "exercises to check."));
    p.setPen(palette::Teal);
    p.setFont(persianFont(18));
    drawPersian(p, QRect(62, 700, 760, 34), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("زبان انگلیسی برای فارسی‌زبانان"));
    p.fillRect(QRect(0, kStartPage.height() - 4, kStartPage.width(), 4), palette::Amber);
    return image;
}

// The logo strip: an amber disc with the course's letter and a light that runs round its rim,
// one frame a step, on the footer's colour.
QImage logoStrip() {
    QImage image(kLogoFrame.width(), kLogoFrame.height() * kLogoFrames, QImage::Format_RGB32);
    image.fill(palette::Strip);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int frame = 0; frame < kLogoFrames; ++frame) {
        const QPointF centre(kLogoFrame.width() / 2.0,
                             frame * kLogoFrame.height() + kLogoFrame.height() / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Navy);
        p.drawEllipse(centre, 30, 30);
        p.setBrush(palette::Amber);
        p.drawEllipse(centre, 24, 24);
        p.setPen(palette::Navy);
        p.setFont(latinFont(30, true));
        p.drawText(QRectF(centre.x() - 24, centre.y() - 24, 48, 48), Qt::AlignCenter, QStringLiteral("R"));
        const double angle = frame * 2 * M_PI / kLogoFrames - M_PI / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Paper);
        p.drawEllipse(centre + QPointF(27 * std::cos(angle), 27 * std::sin(angle)), 3.5, 3.5);
    }
    return image;
}

}  // namespace

SkinPictures startPagePictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("FirstPage_Background"), packPageBackground()});
    for (const Card& part : kParts)
        addButton(pictures, QString::fromLatin1(part.stem), kAllStates, kPartButton, Tone::Light,
                  partContent(part), kStartPagePanel);
    for (const Card& command : kStartPageCommands)
        addButton(pictures, QString::fromLatin1(command.stem), kUpMoveDown, kCommandButton, Tone::Light,
                  commandButtonContent(command), kStartPagePanel);
    addButton(pictures, QStringLiteral("FormSelectBook_Header_min"), kUpMoveDown, kStartPageHeaderButton,
              Tone::Header, iconContent(Icon::Minimize), palette::Navy);
    addButton(pictures, QStringLiteral("FormSelectBook_Header_exit"), kUpMoveDown, kStartPageHeaderButton,
              Tone::Danger, iconContent(Icon::Close), palette::Navy);
    // The calendar (element 11) does nothing when pressed, as in every pack; it is drawn as
    // the page shows it.
    const std::tuple<const char*, Icon, const char*> tools[] = {
        {"FirstPage_Settings", Icon::Gear, "Settings"},
        {"FirstPage_selectuser", Icon::User, "Learner"},
        {"FirstPage_calendar", Icon::Calendar, "Calendar"},
    };
    for (const auto& [stem, icon, caption] : tools)
        addButton(pictures, QString::fromLatin1(stem), kUpMoveDown, kStartPageToolButton, Tone::Light,
                  iconCaptionContent(icon, QString::fromLatin1(caption), 12), palette::Strip);
    pictures.push_back({QStringLiteral("RelvLogo_Move_Trans"), logoStrip()});
    return pictures;
}

}  // namespace democourse::skin
