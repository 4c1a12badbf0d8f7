// The start pages of the demo's other libraries, drawn at the places their skins put the
// elements (1024 x 768): the all-packs page of edition 10's pack 11 ("RelvanoAll.dll": the four
// Corvelle books on the left, four further courses on the right, the commands in a row at the
// bottom) and the newer-style page of edition 22 ("Farsi.dll": four levels on the left, the
// commands in a column on the right, the tools in a band under the header).
#include <QPainter>
#include <functional>

#include "democourse/skin/skins.h"
#include "democourse/skin/startpagecards.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

using Card = StartPageCard;

// A book card: an icon disc on the left, the title, a subtitle and the Persian name.
Content bookContent(const Card& card) {
    return bookCardContent(card, {8, 40, 9, 10, 4, 17, 4, 22, 11, 27, 16, 14, 24, 22});
}

// A narrow card (a further course): the title over two lines, the subtitle under it.
Content narrowContent(const Card& card) {
    return [card](QPainter& p, const QRectF& box, const QColor& ink) {
        const bool disabled = ink == palette::Slate;
        p.setPen(disabled ? palette::Slate : palette::Navy);
        p.setFont(latinFont(14, true));
        p.drawText(QRectF(box.left(), box.top() + 2, box.width(), 40), Qt::AlignCenter | Qt::TextWordWrap,
                   QString::fromUtf8(card.title));
        p.setPen(disabled ? palette::Slate : palette::Ink);
        p.setFont(latinFont(10));
        p.drawText(QRectF(box.left(), box.top() + 44, box.width(), 16), Qt::AlignCenter,
                   QString::fromUtf8(card.subtitle));
        p.setPen(disabled ? palette::Slate : palette::Teal);
        p.setFont(persianFont(12, true));
        drawPersian(p, QRectF(box.left(), box.bottom() - 20, box.width(), 18), Qt::AlignCenter,
                    QString::fromUtf8(card.persian));
    };
}

// A command: the icon disc and the title, side by side on a wide face, one above the other on
// a tall one.
Content fittedCommandContent(const Card& card) {
    return [card](QPainter& p, const QRectF& box, const QColor& ink) {
        const bool wide = box.width() > box.height() * 1.5;
        const QRectF circle = wide ? QRectF(box.left() + 6, box.center().y() - 17, 34, 34)
                                   : QRectF(box.center().x() - 17, box.top() + 6, 34, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(discColour(ink));
        p.drawEllipse(circle);
        drawIcon(p, card.icon, circle.adjusted(8, 8, -8, -8), palette::Paper);
        const QRectF text =
            wide ? QRectF(circle.right() + 6, box.top(), box.right() - circle.right() - 6, box.height())
                 : QRectF(box.left(), circle.bottom() + 2, box.width(), box.bottom() - circle.bottom() - 2);
        p.setPen(palette::Navy);
        p.setFont(latinFont(14, true));
        p.drawText(QRectF(text.left(), text.top() + text.height() / 2 - 20, text.width(), 20),
                   Qt::AlignCenter, QString::fromUtf8(card.title));
        p.setPen(palette::Teal);
        p.setFont(persianFont(13, true));
        drawPersian(p, QRectF(text.left(), text.top() + text.height() / 2, text.width(), 20), Qt::AlignCenter,
                    QString::fromUtf8(card.persian));
    };
}

// The header bar with the page's title, a strip under it, and a thin amber line at the foot.
void drawFrame(QPainter& p, const QString& title, const QRect& strip) {
    p.fillRect(QRect(0, 0, kStartPage.width(), kStartPageHeader), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    // Centred, clear of the design-mode "Media Path" button at the header's left and of minimise
    // and exit at its right end.
    p.drawText(QRect(0, 0, kStartPage.width(), kStartPageHeader), Qt::AlignCenter, title);
    p.fillRect(strip, palette::Strip);
    p.fillRect(QRect(0, strip.bottom() + 1, kStartPage.width(), 1), palette::Line);
    p.fillRect(QRect(0, kStartPage.height() - 4, kStartPage.width(), 4), palette::Amber);
}

// The middle of a page: a navy card with the course's name, its book and a few lines on it.
void drawCover(QPainter& p, const QRect& cover, const QString& name, const QString& book,
               const QString& persian, const QString& about, const QString& hint) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Navy);
    p.drawRoundedRect(QRectF(cover), 12, 12);
    p.setPen(palette::Paper);
    p.setFont(latinFont(40, true));
    p.drawText(QRect(cover.left(), cover.top() + 30, cover.width(), 52), Qt::AlignCenter, name);
    p.setPen(palette::Amber);
    p.setFont(latinFont(24, true));
    p.drawText(QRect(cover.left(), cover.top() + 84, cover.width(), 36), Qt::AlignCenter, book);
    p.setPen(palette::MistDark);
    p.setFont(persianFont(20, true));
    drawPersian(p, QRect(cover.left(), cover.top() + 124, cover.width(), 36), Qt::AlignCenter, persian);
    const QPointF centre(cover.center().x() + 1, cover.top() + 240);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Amber);
    p.drawEllipse(centre, 62, 62);
    drawIcon(p, Icon::Book, QRectF(centre.x() - 42, centre.y() - 42, 84, 84), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(15));
    p.drawText(QRect(cover.left() + 30, cover.top() + 318, cover.width() - 60, 60),
               Qt::AlignCenter | Qt::TextWordWrap, about);
    p.setPen(palette::MistDark);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(cover.left(), cover.bottom() - 40, cover.width(), 24), Qt::AlignCenter, hint);
}

// A page's background: the light ground, the footer strip from 620 down, and what `draw`
// paints on them.
QImage drawnPage(const std::function<void(QPainter&)>& draw) {
    QImage image(kStartPage, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 620, 1024, 144), palette::Strip);
    p.fillRect(QRect(0, 620, 1024, 1), palette::Line);
    draw(p);
    return image;
}

// Pack 11: the Corvelle books from (63, 176) down, the courses from (887, 176) down, the
// commands from (345, 656) across, the tools at the top.
const Card kAllPacksBooks[] = {
    {"FirstPage_Intro", "Intro", "Part One is the demo", "آغاز", Icon::Book},
    {"FirstPage_Book1", "Book 1", "Not part of the demo", "کتاب ۱", Icon::Book},
    {"FirstPage_Book2", "Book 2", "Not part of the demo", "کتاب ۲", Icon::Book},
    {"FirstPage_Book3", "Book 3", "Not part of the demo", "کتاب ۳", Icon::Book},
};
const Card kAllPacksCourses[] = {
    {"FirstPage_Gorsewyn", "Gorsewyn Listening", "Not in the demo", "شنیدن", Icon::Speaker},
    {"FirstPage_Alvastra", "Alva Strand", "Not in the demo", "آلوا استرند", Icon::Book},
    {"FirstPage_Wrenfold", "Wrenfold Primer", "Not in the demo", "رنفولد", Icon::Book},
    {"FirstPage_Varn", "Kesto Varn Video", "Not in the demo", "ویدیو", Icon::Play},
};

QImage allPacksBackground() {
    return drawnPage([](QPainter& p) {
        drawFrame(p, QStringLiteral("Relvano English  ·  All Packs  ·  Course Player"),
                  QRect(0, 22, 1024, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(kStartPagePanel);
        p.drawRoundedRect(QRectF(50, 150, 266, 408), 10, 10);
        p.drawRoundedRect(QRectF(876, 150, 142, 408), 10, 10);
        p.setPen(palette::Navy);
        p.setFont(latinFont(15, true));
        p.drawText(QRect(50, 122, 266, 24), Qt::AlignCenter, QStringLiteral("Corvelle, third edition"));
        p.drawText(QRect(876, 122, 142, 24), Qt::AlignCenter, QStringLiteral("More courses"));
        drawCover(
            p, QRect(332, 72, 530, 520), QStringLiteral("Relvano"), QStringLiteral("English  ·  All Packs"),
            QStringLiteral("انگلیسی رلوانو · همه بسته‌ها"),
            QStringLiteral("Every book of the course on one disc. The demo holds Part One of the Intro."),
            QStringLiteral("Choose Intro, then Part One"));
    });
}

// Edition 22: the levels from (80, 196) down, the commands from (863, 196) down, the tools in
// the band at 95.
const Card kLevels[] = {
    {"FirstPage_Intro", "Level 1", "The demo book", "سطح ۱", Icon::Book},
    {"FirstPage_Book1", "Level 2", "Not part of the demo", "سطح ۲", Icon::Book},
    {"FirstPage_Book2", "Level 3", "Not part of the demo", "سطح ۳", Icon::Book},
    {"FirstPage_Book3", "Level 4", "Not part of the demo", "سطح ۴", Icon::Book},
};

// Where the Persian typing test's box (168, 41) and button (374, 41) stand, 28 pixels high.
constexpr QRect kTypingTestPanel(48, 30, 424, 50);

QImage newerBackground() {
    return drawnPage([](QPainter& p) {
        // The left of the header stays plain for the media path button, which design mode
        // shows; under it the edition's Persian typing test (a box and its shaping button)
        // stands in a panel of its own, level with the title.
        drawFrame(p, QString(), QRect(0, 88, 1024, 42));
        p.setPen(palette::Line);
        p.setBrush(palette::Paper);
        p.drawRoundedRect(QRectF(kTypingTestPanel).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.setPen(palette::Slate);
        p.setFont(latinFont(12, true));
        p.drawText(QRect(kTypingTestPanel.left() + 12, kTypingTestPanel.top(), 100, kTypingTestPanel.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Persian typing"));
        p.setPen(palette::Paper);
        p.setFont(latinFont(13, true));
        p.drawText(QRect(560, 0, 380, kStartPageHeader), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Lunderra English  ·  Course Player"));
        p.setPen(palette::Navy);
        p.setFont(latinFont(26, true));
        p.drawText(QRect(520, 30, 270, 50), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Lunderra English"));
        p.setPen(palette::Teal);
        p.setFont(persianFont(24, true));
        drawPersian(p, QRect(800, 30, 200, 50), Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("انگلیسی لوندرا"));
        p.setPen(Qt::NoPen);
        p.setBrush(kStartPagePanel);
        p.drawRoundedRect(QRectF(66, 182, 268, 412), 10, 10);
        p.drawRoundedRect(QRectF(850, 182, 166, 404), 10, 10);
        drawCover(p, QRect(352, 146, 480, 454), QStringLiteral("Lunderra"),
                  QStringLiteral("English  ·  Level 1"), QStringLiteral("انگلیسی لوندرا · سطح ۱"),
                  QStringLiteral("A newer edition of the course, opened in the page editor."),
                  QStringLiteral("Choose Level 1 to begin"));
        p.setPen(palette::Ink);
        p.setFont(latinFont(16, true));
        p.drawText(QRect(62, 650, 800, 28), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("English for Persian speakers, in the newer player"));
    });
}

// The header buttons and the tools every page has; the calendar does nothing when pressed, as
// on the pack page.
void addHeaderAndTools(SkinPictures& pictures) {
    addButton(pictures, QStringLiteral("FormSelectBook_Header_min"), kUpMoveDown, kStartPageHeaderButton,
              Tone::Header, iconContent(Icon::Minimize), palette::Navy);
    addButton(pictures, QStringLiteral("FormSelectBook_Header_exit"), kUpMoveDown, kStartPageHeaderButton,
              Tone::Danger, iconContent(Icon::Close), palette::Navy);
    addButton(pictures, QStringLiteral("FirstPage_Settings"), kUpMoveDown, kStartPageToolButton, Tone::Light,
              iconCaptionContent(Icon::Gear, QStringLiteral("Settings"), 12), palette::Strip);
    addButton(pictures, QStringLiteral("FirstPage_selectuser"), kUpMoveDown, kStartPageToolButton,
              Tone::Light, iconCaptionContent(Icon::User, QStringLiteral("Learner"), 12), palette::Strip);
    addButton(pictures, QStringLiteral("FirstPage_calendar"), kUpMoveDown, kStartPageToolButton, Tone::Light,
              iconCaptionContent(Icon::Calendar, QStringLiteral("Calendar"), 12), palette::Strip);
}

}  // namespace

SkinPictures allPacksStartPagePictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("FirstPage_Background"), allPacksBackground()});
    for (const Card& book : kAllPacksBooks)
        addButton(pictures, QString::fromLatin1(book.stem), kAllStates, QSize(240, 88), Tone::Light,
                  bookContent(book), kStartPagePanel);
    for (const Card& course : kAllPacksCourses)
        addButton(pictures, QString::fromLatin1(course.stem), kAllStates, QSize(124, 88), Tone::Light,
                  narrowContent(course), kStartPagePanel);
    for (const Card& command : kStartPageCommands)
        addButton(pictures, QString::fromLatin1(command.stem), kUpMoveDown, QSize(80, 96), Tone::Light,
                  fittedCommandContent(command), palette::Strip);
    addHeaderAndTools(pictures);
    return pictures;
}

SkinPictures newerStartPagePictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("FirstPage_Background"), newerBackground()});
    for (const Card& level : kLevels)
        addButton(pictures, QString::fromLatin1(level.stem), kAllStates, QSize(240, 84), Tone::Light,
                  bookContent(level), kStartPagePanel);
    for (const Card& command : kStartPageCommands)
        addButton(pictures, QString::fromLatin1(command.stem), kUpMoveDown, QSize(140, 76), Tone::Light,
                  fittedCommandContent(command), kStartPagePanel);
    addHeaderAndTools(pictures);
    return pictures;
}

}  // namespace democourse::skin
