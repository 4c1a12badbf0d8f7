// The program's message box, and the hover-help library: the switch in the page window's
// header and the cards it shows over the controls.
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

// The product-line box: the text stands right of an icon, OK and Cancel in a row below.
constexpr QSize kBox(480, 146);
// The title bar covers rows 0 to 23. The button band starts at row 94 and takes the remaining 146
// - 94 = 52 rows, enough for buttons 30 high.
constexpr int kBoxTitleBar = 24;
constexpr int kButtonBand = 94;
constexpr QSize kBoxButton(100, 30);

// Paints only the fixed parts of the box. The message's place stays blank: the paper area between
// title bar and button band, right of the disc, which ends at x 24 + 44 = 68.
QImage messageBoxBackground() {
    QImage image(kBox, QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kBox.width(), kBoxTitleBar), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(12, true));
    p.drawText(QRect(12, 0, 300, kBoxTitleBar), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Relvano English"));
    // Has to stay the colour that messageBoxPictures passes for OK and Cancel, which stand on this
    // band.
    p.fillRect(QRect(0, kButtonBand, kBox.width(), kBox.height() - kButtonBand), palette::Mist);
    p.fillRect(QRect(0, kButtonBand, kBox.width(), 1), palette::Line);
    // An amber disc with the note's sign left of the text.
    p.setPen(Qt::NoPen);
    // Disc and icon share the centre (46, 60): 24 + 22 and 32 + 14 across, 38 + 22 and 46 + 14
    // down. Change both rectangles together.
    p.setBrush(palette::Amber);
    p.drawEllipse(QRectF(24, 38, 44, 44));
    drawIcon(p, Icon::Info, QRectF(32, 46, 28, 28), palette::Navy);
    p.setPen(palette::Line);
    // With a brush still set, the frame's rectangle would be filled and cover everything drawn so
    // far. The frame comes last so that it runs over the title bar and the band.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, kBox.width() - 1, kBox.height() - 1));
    return image;
}

// The switch's caption, 21 pixels high and on navy like the two option buttons in
// helpLibraryPictures, so that the three match in a row.
QImage helpText() {
    QImage image(76, 21, QImage::Format_RGB32);
    image.fill(palette::Navy);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(palette::MistDark);
    p.setFont(latinFont(11, true));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Hover help"));
    return image;
}

// A hover-help card: what the control under the pointer does, in English and Persian.
QImage helpCard(Icon icon, const QString& title, const QString& english, const QString& persian) {
    // The card's rows: a header down to 34, the English text from 40 to 78 and the Persian from 80
    // to 112. A taller text needs the rows below it moved and this height raised.
    constexpr QSize size(340, 120);
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, size.width(), 34), palette::Navy);
    drawIcon(p, icon, QRectF(10, 6, 22, 22), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(15, true));
    // Starts 10 pixels after the icon's right edge (10 + 22 = 32) and leaves 10 free at the card's
    // right: 42 + (340 - 52) = 330.
    p.drawText(QRect(42, 0, size.width() - 52, 34), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(palette::Ink);
    p.setFont(latinFont(13));
    // Wraps at 340 - 28 = 312 pixels and has 38 pixels of height, so the help texts must stay
    // short.
    p.drawText(QRect(14, 40, size.width() - 28, 38), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
               english);
    p.setPen(palette::Teal);
    p.setFont(persianFont(14));
    // Aligned right, as the script reads from right to left. Unlike the English it is given no
    // wrap flag, so its text should fit one line.
    drawPersian(p, QRect(14, 80, size.width() - 28, 32), Qt::AlignRight | Qt::AlignVCenter, persian);
    p.setPen(QPen(palette::Navy, 1));
    p.setBrush(Qt::NoBrush);
    // With antialiasing on, a one-pixel line along whole coordinates would blur over two pixels.
    // The half-pixel inset runs it through the middle of the outermost ones, from 0.5 to 339.5
    // across and to 119.5 down.
    p.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

// Holds plain pointers to string literals, which last as long as the program, so an entry owns
// nothing.
struct HelpEntry {
    const char* name;
    Icon icon;
    const char* title;
    const char* english;
    // Stored as UTF-8 bytes and decoded as such in helpLibraryPictures, like the title and the
    // English text. The name is read as Latin-1 and must keep to that range.
    const char* persian;
};

// One row makes one card: helpLibraryPictures walks the whole table, so a new card needs no other
// change here.
const HelpEntry kHelpCards[] = {
    {"HelpHelp", Icon::HelpOn, "Hover help",
     "Turn on to see what each button does when the pointer rests on it.",
     "راهنمای دکمه‌ها را روشن یا خاموش کنید."},
    {"HelpUnits", Icon::Units, "Units", "Go to the previous unit, the unit page, or the next unit.",
     "رفتن به واحد قبلی، فهرست واحدها یا واحد بعدی"},
    {"HelpTranslate", Icon::Bubble, "Translate", "Press, then point at a line to see its Persian meaning.",
     "دکمه را بزنید و روی جمله بروید تا معنی آن را ببینید."},
    {"HelpText", Icon::Text, "Text", "Write your own text on the page.", "نوشتن متن روی صفحه"},
    {"HelpMemo", Icon::Memo, "Memo", "Leave a note on the page.", "گذاشتن یادداشت روی صفحه"},
    {"HelpCheck", Icon::Check, "Check mark", "Put a check mark on the page.", "گذاشتن علامت روی صفحه"},
    {"HelpBox", Icon::Rectangle, "Marker and box", "Mark a part of the page with colour or a frame.",
     "علامت‌گذاری بخشی از صفحه با رنگ یا کادر"},
    {"HelpLine", Icon::Line, "Line", "Draw a line on the page.", "کشیدن خط روی صفحه"},
    {"HelpRecord", Icon::Mic, "Record", "Record your voice and listen to it.", "ضبط صدای خودتان و شنیدن آن"},
};

}  // namespace

// Besides the box's background, OK and Cancel, the set carries the Delete and Exit buttons, whose
// names belong to the text tool.
SkinPictures messageBoxPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("MessageBox_Background"), messageBoxBackground()});
    // The last colour is the ground the button stands on, here the Mist of the button band. Delete
    // gets Paper and Exit gets Navy in the same way.
    addButton(pictures, QStringLiteral("Messagebox_Ok"), kUpDown, kBoxButton, Tone::Primary,
              captionContent(QStringLiteral("OK"), 14), palette::Mist);
    addButton(pictures, QStringLiteral("Messagebox_Cancel"), kUpDown, kBoxButton, Tone::Light,
              captionContent(QStringLiteral("Cancel"), 14), palette::Mist);
    addButton(pictures, QStringLiteral("MainForm_Tools_Text_Delete"), kUpMoveDown, {90, 26}, Tone::Light,
              captionContent(QStringLiteral("Delete"), 13), palette::Paper);
    // The object dialogs place it 17 pixels from their right edge.
    addButton(pictures, QStringLiteral("MainForm_Tools_Text_Exit"), kUpMoveDown, {17, 17}, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);
    return pictures;
}

SkinPictures helpLibraryPictures() {
    SkinPictures pictures;
    // Two option buttons: "No" (off) and "Yes" (on); the pressed one is the choice in force.
    addButton(pictures, QStringLiteral("ShowHelpNo"), kUpDown, {21, 21}, Tone::Header,
              iconContent(Icon::HelpOff), palette::Navy);
    // Same size, tone and ground as "ShowHelpNo", so that only the icon tells the two apart.
    addButton(pictures, QStringLiteral("ShowHelpYes"), kUpDown, {21, 21}, Tone::Header,
              iconContent(Icon::HelpOn), palette::Navy);
    pictures.push_back({QStringLiteral("ShowHelpText"), helpText()});
    for (const HelpEntry& entry : kHelpCards)
        pictures.push_back({QString::fromLatin1(entry.name),
                            helpCard(entry.icon, QString::fromUtf8(entry.title),
                                     QString::fromUtf8(entry.english), QString::fromUtf8(entry.persian))});
    return pictures;
}

}  // namespace democourse::skin
