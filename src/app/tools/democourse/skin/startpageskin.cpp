// The start page of edition 1 (the named style): background, the four book buttons, the
// four command buttons, the header buttons and the cover pictures of the workbook box.
#include <QPainter>

#include "app/tools/democourse/skin/skins.h"
#include "app/tools/democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kPage(800, 600);
constexpr int kHeader = 18;
constexpr QSize kBookButton(228, 96);
constexpr QSize kCommandButton(230, 96);
constexpr QSize kCover(170, 579);

// stem is the base of the picture names and is read as Latin-1, so keep it plain ASCII; the three
// captions are read as UTF-8. The pointers refer to string literals, so a copied Card stays valid.
struct Card {
    const char* stem;
    const char* title;
    const char* subtitle;
    const char* persian;
    Icon icon;
};

const Card kBooks[] = {
    {"FirstPage_Intro", "Intro", "Greetings and the café", "آغاز", Icon::Book},
    {"FirstPage_Book1", "Book 1", "Not part of the demo", "کتاب اول", Icon::Book},
    {"FirstPage_Book2", "Book 2", "Not part of the demo", "کتاب دوم", Icon::Book},
    {"FirstPage_Book3", "Book 3", "Not part of the demo", "کتاب سوم", Icon::Book},
};

const Card kCommands[] = {
    {"FirstPage_About", "About", "The course and its makers", "درباره", Icon::Info},
    {"FirstPage_Help", "Help", "How to use the course", "راهنما", Icon::Help},
    {"FirstPage_WWW", "Web site", "Open the maker's site", "وب‌سایت", Icon::Globe},
    {"FirstPage_EXIT", "Exit", "Close the program", "خروج", Icon::Power},
};

// A card button: a coloured stripe, an icon disc, the title, a subtitle and the Persian name.
Content cardContent(const Card& card, bool danger) {
    // The card is captured by value, so the returned painter function does not depend on the loop
    // variable it was made from. The ink it is called with selects the whole colour scheme: Slate
    // greys everything but the icon, Sky recolours the disc, and Paper turns the title to Paper as
    // well.
    return [card, danger](QPainter& p, const QRectF& box, const QColor& ink) {
        const bool lightFace = ink != palette::Paper;
        const QColor accent = danger ? palette::Red : palette::Navy;
        const QColor disc = ink == palette::Slate ? palette::Slate
                            : ink == palette::Sky ? palette::Sky
                                                  : accent;
        // The disc is centred on the box's height: in a box 96 high starting at 0 the centre is
        // 48, so the disc runs from 27 to 69. The inset of 9 on each side then leaves the icon 24
        // by 24.
        const QRectF circle(box.left() + 10, box.center().y() - 21, 42, 42);
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(circle);
        drawIcon(p, card.icon, circle.adjusted(9, 9, -9, -9), palette::Paper);
        // Text starts 66 pixels into the box (10 margin, 42 disc, 14 gap). In a box 228 wide that
        // leaves the title and subtitle 156 pixels after the 6 kept free on the right.
        const double left = circle.right() + 14;
        p.setPen(lightFace ? (ink == palette::Slate ? palette::Slate : accent) : palette::Paper);
        p.setFont(latinFont(21, true));
        p.drawText(QRectF(left, box.top() + 10, box.right() - left - 6, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(card.title));
        p.setPen(ink == palette::Slate ? palette::Slate : palette::Ink);
        p.setFont(latinFont(12));
        p.drawText(QRectF(left, box.top() + 40, box.right() - left - 6, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(card.subtitle));
        p.setPen(ink == palette::Slate ? palette::Slate : palette::Teal);
        p.setFont(persianFont(15, true));
        // The rows are placed from the top of the box: title 10 to 40, subtitle 40 to 60, Persian
        // name 58 to 84. A larger font or another row has to fit in what remains of the button's
        // height of 96.
        drawPersian(p, QRectF(left, box.top() + 58, box.right() - left - 8, 26),
                    Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(card.persian));
    };
}

// The start page's background: the header bar, the heading and the footer; the buttons and
// the cover box lie on it.
QImage background() {
    QImage image(kPage, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before any drawing.
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kPage.width(), kHeader), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(12, true));
    // The text ends at x 730, which leaves the last 70 pixels of the header bar empty.
    p.drawText(QRect(330, 0, 400, kHeader), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Corvelle English  ·  Course Player"));

    p.setPen(palette::Navy);
    p.setFont(latinFont(22, true));
    p.drawText(QRect(229, 24, 300, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Choose a book"));
    p.setPen(palette::Teal);
    p.setFont(persianFont(18, true));
    // This box overlaps the English heading's from x 400 to 529. The two texts stay apart because
    // they are aligned to opposite ends, 229 and 702, so a longer heading in either language can
    // collide with the other.
    drawPersian(p, QRect(400, 24, 302, 36), Qt::AlignRight | Qt::AlignVCenter,
                QStringLiteral("یک کتاب را انتخاب کنید"));

    // A soft panel behind the two columns of buttons.
    p.setPen(Qt::NoPen);
    // startPagePictures repeats this colour and hands it to addButton for the card buttons; change
    // both together.
    p.setBrush(QColor(0xE1, 0xE8, 0xF0));
    // The panel reaches 10 pixels beyond the text edges 229 and 702 on each side. A book button
    // and a command button side by side take 458 of the 473 pixels between those edges.
    p.drawRoundedRect(QRectF(219, 58, 493, 446), 10, 10);

    p.setPen(palette::Ink);
    p.setFont(latinFont(14, true));
    p.drawText(QRect(229, 516, 473, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("English for Persian speakers"));
    p.setPen(palette::Slate);
    p.setFont(latinFont(12));
    p.drawText(QRect(229, 538, 473, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A short demo book: two units, dialogues, words and exercises."));
    p.setPen(palette::Teal);
    p.setFont(persianFont(15));
    drawPersian(p, QRect(229, 558, 473, 26), Qt::AlignRight | Qt::AlignVCenter,
                QStringLiteral("زبان انگلیسی برای فارسی‌زبانان"));
    p.fillRect(QRect(0, kPage.height() - 4, kPage.width(), 4), palette::Amber);
    return image;
}

// The cover in the workbook box; the three pictures differ only in which star shines, and
// the start page shows them at random, so the stars twinkle.
QImage cover(int shining) {
    QImage image(kCover, QImage::Format_RGB32);
    image.fill(palette::Navy);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF stars[] = {{40, 70}, {132, 48}, {118, 112}};
    for (int i = 0; i < 3; ++i) {
        const double r = i == shining ? 5.5 : 3;
        p.setPen(Qt::NoPen);
        p.setBrush(i == shining ? palette::Amber : QColor(0x7F, 0x9C, 0xBF));
        QPolygonF star;
        // Eight corners 45 degrees apart alternate between a long and a short radius, which gives
        // a star with four points. The lit star reaches 11 pixels out and 3.3 at its notches, the
        // others 6 and 1.8.
        for (int k = 0; k < 8; ++k) {
            const double radius = k % 2 == 0 ? r * 2 : r * 0.6;
            const double angle = k * M_PI / 4;
            // y grows downwards, so the minus sign puts corner 0 at the top and the corners follow
            // clockwise: k = 2 lies to the right.
            star << stars[i] + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        }
        p.drawPolygon(star);
    }
    p.setBrush(palette::Amber);
    // The pen is still off from the star loop, so the disc has no outline. Disc and icon share the
    // centre (85, 170), and 85 is half the cover's width.
    p.drawEllipse(QPointF(85, 170), 34, 34);
    drawIcon(p, Icon::Book, QRectF(63, 148, 44, 44), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(28, true));
    p.drawText(QRect(0, 220, kCover.width(), 40), Qt::AlignCenter, QStringLiteral("Corvelle"));
    p.setPen(palette::Amber);
    p.setFont(latinFont(20, true));
    p.drawText(QRect(0, 258, kCover.width(), 30), Qt::AlignCenter, QStringLiteral("English"));
    p.setPen(palette::MistDark);
    p.setFont(persianFont(17, true));
    drawPersian(p, QRect(0, 292, kCover.width(), 32), Qt::AlignCenter, QStringLiteral("انگلیسی کوروِل"));
    // Four spines, one per book.
    const QColor spines[] = {palette::Amber, palette::Sky, palette::Teal, palette::Berry};
    for (int i = 0; i < 4; ++i) {
        // Tops are at 360, 404, 448 and 492, so the last spine ends at 526, inside the cover's
        // 579. A fifth would end at 570.
        const QRectF spine(22, 360 + i * 44, 126, 34);
        // The label below sets a pen, so it has to be switched off again for each spine or the
        // next one gets an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(spines[i]);
        p.drawRoundedRect(spine, 4, 4);
        p.setPen(i == 0 ? palette::Navy : palette::Paper);
        p.setFont(latinFont(13, true));
        // Spine 0 is the Intro, so the index serves directly as the book number for 1 to 3.
        p.drawText(spine, Qt::AlignCenter,
                   i == 0 ? QStringLiteral("Intro") : QStringLiteral("Book %1").arg(i));
    }
    return image;
}

// The whole glyph is opaque; the button's state shows in the fill colour alone, as the icon is
// drawn in Paper either way.
QImage headerGlyph(QSize size, Icon icon, const QColor& fill) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    QPainter p(&image);
    drawIcon(p, icon, QRectF(QPointF(0, 0), size).adjusted(2, 1, -2, -1), palette::Paper);
    return image;
}

}  // namespace

SkinPictures startPagePictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("FirstPage_Background"), background()});
    const QColor panel(0xE1, 0xE8, 0xF0);
    for (const Card& book : kBooks)
        addButton(pictures, QString::fromLatin1(book.stem), kAllStates, kBookButton, Tone::Light,
                  cardContent(book, false), panel);
    // The Exit card is found by its stem, which gives it the red accent. The string_view compares
    // the characters, where a plain == on the two pointers would compare addresses. Renaming the
    // stem in kCommands without changing it here turns the card navy.
    for (const Card& command : kCommands)
        addButton(pictures, QString::fromLatin1(command.stem), kUpMoveDown, kCommandButton, Tone::Light,
                  cardContent(command, std::string_view(command.stem) == "FirstPage_EXIT"), panel);
    // The header: minimise and exit have no hover picture in this style.
    pictures.push_back(
        {QStringLiteral("FirstPage_min_button_Up"), headerGlyph({20, 17}, Icon::Minimize, palette::Navy)});
    pictures.push_back({QStringLiteral("FirstPage_min_button_Down"),
                        headerGlyph({20, 17}, Icon::Minimize, palette::NavyDark)});
    pictures.push_back(
        {QStringLiteral("FirstPage_Exit_button_Up"), headerGlyph({20, 17}, Icon::Close, palette::Navy)});
    pictures.push_back(
        {QStringLiteral("FirstPage_Exit_button_Down"), headerGlyph({20, 17}, Icon::Close, palette::Red)});
    addButton(pictures, QStringLiteral("FirstPage_selectuser"), kUpMoveDown, {92, 17}, Tone::Header,
              iconCaptionContent(Icon::User, QStringLiteral("Learner"), 11), palette::Navy);
    // Names count from 1 and stars from 0: FirstPage_Workbook02 is cover(1), with the star at
    // (132, 48) lit.
    for (int i = 1; i <= 3; ++i)
        pictures.push_back({QStringLiteral("FirstPage_Workbook0%1").arg(i), cover(i - 1)});
    return pictures;
}

}  // namespace democourse::skin
