// The page window in the default style, small layout (800 x 600): the background and every
// control the style dresses (header, tabs, page numbers, unit navigator, translate and check
// buttons, page scroll bars, tool row, audio bar, volume bar).
#include <QPainter>

#include "app/tools/democourse/skin/skins.h"
#include "app/tools/democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kWindow(800, 600);
constexpr int kHeader = 21;
// The page's size returns in the scroll bars made below: the vertical one is 412 long and the
// horizontal one 680. Change them together.
constexpr QRect kPageArea(41, 104, 680, 412);
constexpr QRect kTabStrip(0, 22, 800, 26);
constexpr QRect kBottomBar(0, 537, 800, 63);
const QColor kStrip(0xE4, 0xEA, 0xF1);

// Paints from back to front, so later fills cover earlier ones and the order of the steps matters.
QImage background() {
    QImage image(kWindow, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kWindow.width(), kHeader), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(240, 0, 380, kHeader), Qt::AlignCenter, QStringLiteral("Corvelle English"));

    // The tabs stand on a navy line along the strip.
    p.fillRect(kTabStrip, kStrip);
    // The line covers rows 47 and 48. The strip ends at row 47, so the line has to be painted
    // after it or its upper half would vanish.
    p.fillRect(QRect(0, 47, kWindow.width(), 2), palette::Navy);

    p.setPen(palette::Slate);
    p.setFont(latinFont(12, true));
    p.drawText(QRect(40, 74, 76, 27), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Pages"));

    // The page sits in a white frame with its scroll bars.
    p.setPen(QPen(palette::Line, 1));
    p.setBrush(palette::Paper);
    // The half-pixel offsets put the 1-pixel pen exactly on whole pixels, which keeps the frame
    // sharp under antialiasing: the left edge at 41 - 1.5 = 39.5 fills column 39. The extra 20
    // leaves room for the 17-pixel scroll bars to the right and below. The bottom edge lies at
    // 102.5 + 434 = 536.5, filling row 536, just above the bottom bar that starts at 537.
    p.drawRect(QRectF(kPageArea.left() - 1.5, kPageArea.top() - 1.5, kPageArea.width() + 20 + 2,
                      kPageArea.height() + 20 + 2));

    p.fillRect(kBottomBar, kStrip);
    p.fillRect(QRect(0, kBottomBar.top(), kWindow.width(), 1), palette::Line);
    p.setPen(palette::Slate);
    p.setFont(latinFont(11, true));
    p.drawText(QRect(24, 543, 50, 27), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Tools"));
    p.setPen(palette::Slate);
    p.setFont(latinFont(10, true));
    p.drawText(QRect(742, 216, 56, 18), Qt::AlignCenter, QStringLiteral("Volume"));
    // The amber edge takes rows 597 to 599 and comes last, because the bottom bar reaches down to
    // row 599 and would cover it.
    p.fillRect(QRect(0, kWindow.height() - 3, kWindow.width(), 3), palette::Amber);
    return image;
}

// A scroll bar's track: a rounded groove along the bar.
QImage track(QSize size, const QColor& base) {
    // The format has no alpha, so the area around the groove is filled with the colour the bar
    // stands on. The same holds for the thumb and arrow pictures below.
    QImage image(size, QImage::Format_RGB32);
    image.fill(base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::MistDark);
    // The direction comes from the shape alone; a square size counts as horizontal.
    const bool vertical = size.height() > size.width();
    // The groove takes a third of the bar's width, centred: a 17 x 412 bar gets one about 5.7
    // wide, from x 5.7 to 11.3, with 2 pixels free at each end.
    const double thickness = (vertical ? size.width() : size.height()) / 3.0;
    const QRectF groove = vertical
                              ? QRectF(size.width() / 2.0 - thickness / 2, 2, thickness, size.height() - 4)
                              : QRectF(2, size.height() / 2.0 - thickness / 2, size.width() - 4, thickness);
    // A radius of half the thickness makes the ends fully round.
    p.drawRoundedRect(groove, thickness / 2, thickness / 2);
    return image;
}

QImage thumb(QSize size, const QColor& base, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The shape is inset by 1 pixel on each side, and the radius is half of its shorter side, so
    // the ends are round: 12 x 15 gives a shape of 10 x 13 with radius 5.
    const double r = std::min(size.width(), size.height()) / 2.0 - 1;
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), r, r);
    return image;
}

// The pressed picture swaps the colours: a navy ground with a paper-coloured icon in place of a
// navy icon on the base colour. The icon keeps 2 pixels clear on each side, so a 17 x 17 button
// draws it in 13 x 13.
QImage arrow(QSize size, Icon icon, bool down, const QColor& base) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(down ? palette::Navy : base);
    QPainter p(&image);
    drawIcon(p, icon, QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2),
             down ? palette::Paper : palette::Navy);
    return image;
}

// A scroll bar's six pictures under the names of one bar.
struct BarNames {
    // Callers fill these by position, so changing the order would put pictures under the wrong
    // names without a compile error.
    QString track, prevUp, prevDown, nextUp, nextDown, thumb;
};

void addScrollBar(SkinPictures& pictures, const BarNames& names, QSize size, bool vertical) {
    // The bar's thickness is also the side of its square arrow buttons: both 17 x 412 and 680 x 17
    // give arrows of 17 x 17.
    const int side = vertical ? size.width() : size.height();
    const QColor base = palette::Paper;
    pictures.push_back({names.track, track(size, base)});
    // "Prev" is the arrow at the top or left, "next" the one at the bottom or right.
    const Icon prev = vertical ? Icon::ArrowUp : Icon::ArrowLeft;
    const Icon next = vertical ? Icon::ArrowDown : Icon::ArrowRight;
    pictures.push_back({names.prevUp, arrow({side, side}, prev, false, base)});
    pictures.push_back({names.prevDown, arrow({side, side}, prev, true, base)});
    pictures.push_back({names.nextUp, arrow({side, side}, next, false, base)});
    pictures.push_back({names.nextDown, arrow({side, side}, next, true, base)});
    // The thumb is 36 pixels long in the bar's direction and as thick as the bar.
    pictures.push_back(
        {names.thumb, thumb(vertical ? QSize(side, 36) : QSize(36, side), base, palette::Sky)});
}

// The level picture beside the volume bar: `level` of ten segments lit.
QImage volumeLevel(int level) {
    QImage image(12, 110, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    for (int i = 0; i < 10; ++i) {
        // The colour belongs to the segment's place, not to the level: six teal, then two amber,
        // then two red. Level 7 therefore shows six teal segments and one amber, with three unlit.
        const QColor lit = i < 6 ? palette::Teal : i < 8 ? palette::Amber : palette::Red;
        // Segments are counted from the bottom in steps of 11, with 9 rows painted and 2 left as a
        // gap. Segment 0 starts at 110 - 11 + 1 = 100 and segment 9 at 1.
        p.fillRect(QRect(1, 110 - (i + 1) * 11 + 1, 10, 9), i < level ? lit : palette::MistDark);
    }
    return image;
}

QImage plain(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

// Returns the pictures as a list of name and image pairs. The names are plain strings that nothing
// checks when compiling, so a corrected spelling or changed capital would silently make a
// different name.
SkinPictures pageWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("Mainform_BackGround"), background()});
    // The header animation's picture (its box stays hidden in this layout).
    pictures.push_back({QStringLiteral("Mainform_Corvelle"), plain({24, 21}, palette::Navy)});

    // Window tool bar in the header.
    addButton(pictures, QStringLiteral("MainForm_Header_exit"), kUpDown, {21, 21}, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);
    // The last colour matches what background() paints behind the button: navy in the header, the
    // strip colour for the tabs and tools, mist around the page.
    addButton(pictures, QStringLiteral("MainForm_Header_min"), kUpDown, {21, 21}, Tone::Header,
              iconContent(Icon::Minimize), palette::Navy);
    addButton(pictures, QStringLiteral("MainForm_Header_Dictionary"), kUpMoveDown, {96, 21}, Tone::Header,
              iconCaptionContent(Icon::Book, QStringLiteral("Dictionary"), 11), palette::Navy);

    // Lesson-part tabs and page numbers: the buttons write their captions over them.
    addButton(pictures, QStringLiteral("Mainform_GroupButton_Group"), kUpMoveDown, {86, 24}, Tone::Tab,
              noContent(), kStrip);
    addButton(pictures, QStringLiteral("Mainform_pagenumber"), kUpDown, {28, 27}, Tone::Chip, noContent(),
              palette::Mist);

    // Unit navigator, translate and check answers.
    addButton(pictures, QStringLiteral("Mainform_OtherButton_Units_Prev"), kUpDown, {28, 30}, Tone::Light,
              iconContent(Icon::ChevronLeft), palette::Mist);
    addButton(pictures, QStringLiteral("Mainform_OtherButton_Units"), kUpMoveDown, {54, 30}, Tone::Light,
              iconCaptionContent(Icon::Units, QStringLiteral("Units"), 11), palette::Mist);
    addButton(pictures, QStringLiteral("Mainform_OtherButton_Units_Next"), kUpDown, {28, 30}, Tone::Light,
              iconContent(Icon::ChevronRight), palette::Mist);
    addButton(
        pictures, QStringLiteral("Translate"), kUpDown, {28, 27}, Tone::Light,
        [](QPainter& p, const QRectF& box, const QColor& ink) {
            // The caption needs the Persian font, so this button draws its own content, in the ink
            // it is handed.
            p.setPen(ink);
            p.setFont(persianFont(15, true));
            p.drawText(box, Qt::AlignCenter, QStringLiteral("فا"));
        },
        palette::Mist);
    addButton(pictures, QStringLiteral("MainForm_OtherButton_showanswer"), kUpDown, {80, 36}, Tone::Success,
              iconCaptionContent(Icon::Check, QStringLiteral("Check"), 13), palette::Mist);

    // Page scroll bars.
    addScrollBar(pictures,
                 {QStringLiteral("MainForm_HyperText_vscroll_background"),
                  QStringLiteral("MainForm_HyperText_vscroll_Top_UP"),
                  QStringLiteral("MainForm_HyperText_vscroll_Top_Down"),
                  QStringLiteral("MainForm_HyperText_vscroll_Bottom_Up"),
                  QStringLiteral("MainForm_HyperText_vscroll_Bottom_Down"),
                  QStringLiteral("MainForm_HyperText_vscroll_tomb")},
                 {17, 412}, true);
    // The horizontal bar gives its left arrow to the "prev" fields and its right arrow to the
    // "next" ones.
    addScrollBar(pictures,
                 {QStringLiteral("MainForm_HyperText_Hscroll_background"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Left_UP"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Left_Down"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Right_Up"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Right_Down"),
                  QStringLiteral("MainForm_HyperText_Hscroll_tomb")},
                 {680, 17}, false);

    // Tool row and print button.
    const std::pair<const char*, Icon> tools[] = {
        {"MainForm_applicationButton_text", Icon::Text},
        {"MainForm_applicationButton_memo", Icon::Memo},
        {"MainForm_applicationButton_check", Icon::Check},
        {"MainForm_applicationButton_boxFill", Icon::Marker},
        {"MainForm_applicationButton_box", Icon::Rectangle},
        {"MainForm_applicationButton_Line", Icon::Line},
        {"MainForm_applicationButton_Mic", Icon::Mic},
        {"MainForm_applicationButton_Def", Icon::Pointer},
        {"MainForm_applicationButton_Print", Icon::Print},
    };
    // The tools differ only in name and icon, so another one needs just a row in the table.
    for (const auto& [stem, icon] : tools)
        addButton(pictures, QString::fromLatin1(stem), kAllStates, {28, 27}, Tone::Light,
                  iconContent(icon, 17), kStrip);

    // Audio bar: play, pause and stop are option buttons: "down" (amber) is the state in force.
    addButton(pictures, QStringLiteral("Mainform_Aduio_play"), kUpDown, {24, 25}, Tone::Chip,
              iconContent(Icon::Play, 15), palette::Paper);
    addButton(pictures, QStringLiteral("Mainform_Aduio_pause"), kUpDown, {24, 25}, Tone::Chip,
              iconContent(Icon::Pause, 15), palette::Paper);
    addButton(pictures, QStringLiteral("Mainform_Aduio_stop"), kUpDown, {24, 25}, Tone::Chip,
              iconContent(Icon::Stop, 15), palette::Paper);
    // This bar has no arrows and a shorter thumb, so its two pictures are made directly and not by
    // addScrollBar.
    pictures.push_back(
        {QStringLiteral("MainForm_Aduio_Hscroll_background"), track({120, 15}, palette::Paper)});
    pictures.push_back(
        {QStringLiteral("MainForm_Aduio_Hscroll_tumb"), thumb({12, 15}, palette::Paper, palette::Navy)});

    // Volume bar: its top arrow takes the "Next" pictures, its bottom arrow the "Prev" ones.
    addScrollBar(pictures,
                 {QStringLiteral("MainForm_Volume_background"), QStringLiteral("MainForm_Volume_Next_Up"),
                  QStringLiteral("MainForm_Volume_Next_Down"), QStringLiteral("MainForm_Volume_Prev_Up"),
                  QStringLiteral("MainForm_Volume_Prev_Down"), QStringLiteral("MainForm_Volume_Tumb")},
                 {15, 100}, true);
    // The number is padded to two digits, giving names from "_01" to "_10". There is no picture
    // for level 0.
    for (int level = 1; level <= 10; ++level)
        pictures.push_back({QStringLiteral("MainForm_Volume_Colorize_%1").arg(level, 2, 10, QLatin1Char('0')),
                            volumeLevel(level)});
    return pictures;
}

}  // namespace democourse::skin
