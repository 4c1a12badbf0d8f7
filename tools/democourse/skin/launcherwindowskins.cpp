// The start page's own windows in the product-line pack's skin: the about window (its
// background, the eight team buttons of the product-line skin and their information cards)
// and the product list (its background, the 33 product buttons, the exit and the twenty
// lists). The team and the products are neutral placeholders of the demo's own.
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kAboutWindow(800, 600);
constexpr QSize kMemberButton(104, 140);
// Shared by the about background and the cards: a card has exactly this size, so laid here it
// covers the hint text. Moving or resizing it changes both, but the text lines below it have
// positions of their own.
constexpr QRect kInfoArea(173, 189, 549, 215);

// The stem receives the state endings from addButton, while info is used as a complete picture
// name. The pointers refer to string literals, so copies of a Member stay valid.
struct Member {
    const char* stem;
    const char* info;  // the information picture's name as the window loads it
    const char* role;
};

// The product-line skin's members in its element order.
const Member kMembers[] = {
    {"Dorvan", "Dorvan_About", "Author"},        {"Tormel", "Tormel_About", "Editor"},
    {"Brisco", "brisco_About", "Narrator"},      {"ostadGaldric", "ostadgaldric_About", "Adviser"},
    {"pendrast", "pendrast_About", "Designer"},  {"lutrove", "lutrove_About", "Programmer"},
    {"quenyra", "quenyra_About", "Illustrator"}, {"sorvint", "sorvint_About", "Sound"},
};

constexpr QSize kProductsWindow(800, 560);
constexpr QSize kProductButton(34, 52);
constexpr QSize kExitButton(84, 26);
constexpr QSize kListPicture(333, 456);
constexpr int kProducts = 33;
constexpr int kLists = 20;

// The frame both windows share: navy header of 26, amber foot of 4 and a thin border, which is
// drawn last so that it runs over both. The callers paint their own parts on the image it returns.
QImage windowFace(QSize size, const QString& title) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, size.width(), 26), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(14, true));
    p.drawText(QRect(14, 0, 400, 26), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.fillRect(QRect(0, size.height() - 4, size.width(), 4), palette::Amber);
    p.setPen(palette::Line);
    // A pen-drawn QRect covers one pixel more than its width and height, so the 1 taken off keeps
    // the right and bottom lines inside: 799 reaches column 799 of 800.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return image;
}

QImage aboutBackground() {
    QImage image = windowFace(kAboutWindow, QStringLiteral("About  ·  Relvano English"));
    // The painter in windowFace ended when that function returned, so the image can be painted
    // again; render hints belong to a painter and have to be set anew.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Paper);
    // The plate is 6 pixels larger than the area on each side, 561 by 227, so its rounded edge
    // still frames a card laid over the area.
    p.drawRoundedRect(QRectF(kInfoArea).adjusted(-6, -6, 6, 6), 10, 10);
    p.setPen(palette::Slate);
    p.setFont(latinFont(15));
    p.drawText(
        kInfoArea, Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Point at a member of the team to read about them.\nClick anywhere else to close."));
    p.setPen(palette::Teal);
    p.setFont(persianFont(18));
    drawPersian(p, QRect(173, 420, 549, 34), Qt::AlignCenter, QStringLiteral("گروه سازندگان"));
    p.setPen(palette::Ink);
    p.setFont(latinFont(13));
    p.drawText(QRect(173, 470, 549, 60), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("A demo of the course player. The team and their roles are placeholders."));
    return image;
}

// Coordinates are relative to the card, not to the window. The number is just the one in the
// title. Disc and icon share the centre (79, 107), so they have to be moved together.
QImage memberCard(const Member& member, int number) {
    QImage image(kInfoArea.size(), QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Navy);
    p.drawEllipse(QRectF(24, 52, 110, 110));
    drawIcon(p, Icon::User, QRectF(46, 74, 66, 66), palette::Paper);
    p.setPen(palette::Navy);
    p.setFont(latinFont(26, true));
    p.drawText(QRect(160, 40, 370, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Team member %1").arg(number));
    p.setPen(palette::Ink);
    p.setFont(latinFont(18));
    // Roles are read as Latin-1; a role with letters outside it would come out garbled.
    p.drawText(QRect(160, 90, 370, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(member.role));
    p.setPen(palette::Slate);
    p.setFont(latinFont(13));
    p.drawText(QRect(160, 128, 370, 50), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("A placeholder of the demo course: the real edition shows its own team here."));
    return image;
}

Content memberContent(const Member& member, int number) {
    // The member is copied into the closure, so the Content does not depend on the caller's
    // reference. The state shows in the disc, which takes the ink; the two lines of text keep
    // their colours.
    return [member, number](QPainter& p, const QRectF& box, const QColor& ink) {
        // A button of 104 by 140 leaves a box of 98 by 134. The disc takes 8 to 68 from its top,
        // and the second line ends at 116, so 18 pixels stay free below.
        const QRectF circle(box.center().x() - 30, box.top() + 8, 60, 60);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(circle);
        drawIcon(p, Icon::User, circle.adjusted(14, 14, -14, -14), palette::Paper);
        p.setPen(palette::Navy);
        p.setFont(latinFont(13, true));
        p.drawText(QRectF(box.left(), circle.bottom() + 6, box.width(), 20), Qt::AlignCenter,
                   QStringLiteral("Member %1").arg(number));
        p.setPen(palette::Ink);
        p.setFont(latinFont(12));
        p.drawText(QRectF(box.left(), circle.bottom() + 28, box.width(), 20), Qt::AlignCenter,
                   QString::fromLatin1(member.role));
    };
}

QImage productsBackground() {
    QImage image = windowFace(kProductsWindow, QStringLiteral("Products"));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // 8 more than a list picture each way, 341 by 464, so a list centred in it keeps a border of 4
    // pixels.
    p.fillRect(QRect(30, 63, kListPicture.width() + 8, kListPicture.height() + 8), palette::Line);
    p.setPen(palette::Ink);
    p.setFont(latinFont(15, true));
    p.drawText(QRect(412, 66, 360, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Choose a product to see its list"));
    p.setPen(palette::Teal);
    p.setFont(persianFont(16));
    drawPersian(p, QRect(412, 500, 360, 30), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("فهرست محصولات"));
    return image;
}

QImage listPicture(int number) {
    QImage image(kListPicture, QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Even numbers get the lighter header, so neighbouring lists can be told apart.
    p.fillRect(QRect(0, 0, kListPicture.width(), 64), number % 2 == 0 ? palette::Sky : palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(24, true));
    p.drawText(QRect(16, 0, 300, 64), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Product list %1").arg(number));
    p.setFont(latinFont(15));
    for (int line = 0; line < 8; ++line) {
        // Eight rows with a step of 44: the last starts at 392 and ends at 420, within the
        // picture's 456.
        const int top = 84 + line * 44;
        // The pen is switched twice in each round: the bullet must have no outline, and the text
        // needs a pen again.
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Amber);
        p.drawEllipse(QRectF(20, top + 8, 12, 12));
        p.setPen(palette::Ink);
        p.drawText(QRect(44, top, 270, 28), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Title %1.%2  ·  placeholder").arg(number).arg(line + 1));
    }
    return image;
}

}  // namespace

// The splash of the product-line packs: the logo on a key colour that the window cuts away.
// Its edges are drawn without smoothing, so that no blend of the key colour stays around it.
QImage splashLogo() {
    QImage image(QSize(420, 220), QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0x00, 0xFF));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Navy);
    p.drawRoundedRect(QRect(10, 40, 400, 140), 30, 30);
    p.setBrush(palette::Amber);
    // Drawn over the plate, which spans y 40 to 180; the disc reaches from 20 to 200 and so stands
    // out by 20 above and below.
    p.drawEllipse(QRect(24, 20, 180, 180));
    // Smoothing can start here because the lettering lies within the plate and the disc: its edges
    // blend with navy and amber, not with the key colour.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(palette::Navy);
    p.setFont(latinFont(64, true));
    p.drawText(QRect(24, 20, 180, 180), Qt::AlignCenter, QStringLiteral("R"));
    p.setPen(palette::Paper);
    p.setFont(latinFont(30, true));
    p.drawText(QRect(214, 62, 190, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Relvano"));
    p.setFont(latinFont(22));
    p.drawText(QRect(214, 106, 190, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("English"));
    p.setPen(palette::Amber);
    p.setFont(persianFont(18));
    drawPersian(p, QRect(214, 140, 180, 30), Qt::AlignLeft, QStringLiteral("آموزش زبان"));
    return image;
}

// Builds the whole set anew on each call, 148 pictures: the logo, the two backgrounds, 24 for the
// team, 99 for the products, two for the exit and 20 lists.
SkinPictures launcherWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("RelvanoLogo"), splashLogo()});
    pictures.push_back({QStringLiteral("about_background"), aboutBackground()});
    int number = 0;
    // The number follows the table order from 1, so reordering kMembers renumbers both the buttons
    // and the cards. Each member adds two button states and one card.
    for (const Member& member : kMembers) {
        ++number;
        addButton(pictures, QString::fromLatin1(member.stem), kUpDown, kMemberButton, Tone::Light,
                  memberContent(member, number), palette::Mist);
        pictures.push_back({QString::fromLatin1(member.info), memberCard(member, number)});
    }
    pictures.push_back({QStringLiteral("ProductList_background"), productsBackground()});
    // These endings have no underscore, unlike the shared sets, so product 7 gets the names P07Up,
    // P07mOVE and P07Down.
    const StateNames productStates{QStringLiteral("Up"), QStringLiteral("mOVE"), QStringLiteral("Down"), {}};
    // The names are padded to two digits, P01 to P33, while the caption shows the plain number, 1
    // to 33.
    for (int i = 1; i <= kProducts; ++i)
        addButton(pictures, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), productStates,
                  kProductButton, Tone::Light, captionContent(QString::number(i), 13), palette::Mist);
    // The button is as high as the window's header, 26, and has the same navy as backdrop and
    // resting fill, so it merges with the header until pressed.
    addButton(pictures, QStringLiteral("ProductExit"), {QStringLiteral("Up"), {}, QStringLiteral("Down"), {}},
              kExitButton, Tone::Danger, iconCaptionContent(Icon::Close, QStringLiteral("Close"), 12),
              palette::Navy);
    // Numbered from 1 with two digits, List01 to List20, in the same way as the products.
    for (int n = 1; n <= kLists; ++n)
        pictures.push_back({QStringLiteral("List%1").arg(n, 2, 10, QLatin1Char('0')), listPicture(n)});
    return pictures;
}

}  // namespace democourse::skin
