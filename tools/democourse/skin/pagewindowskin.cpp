// The page window in the product-line style, large layout (1024 x 768): the background and
// every control the style dresses (header, lesson-part tabs, page numbers, send, progress,
// check answers, translate, unit navigator, hover-help switch, page scroll bars, the tool
// column with print and erase, the dictionary button, the audio bar with its slider, the
// volume bar and the back, home and forward buttons). Tabs and page numbers stand 2 pixels
// over each other: the last 2 pixels of their pictures are the background's colour.
#include <QPainter>
#include <tuple>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kPageWindow(1024, 768);
constexpr int kPageWindowHeader = 21;
// The lesson-part tabs stand in a row from the header's foot.
constexpr QRect kTabRow(0, kPageWindowHeader, 1024, 25);
constexpr QRect kPageArea(12, 124, 908, 552);
constexpr QRect kPageToolPanel(941, 124, 72, 552);
constexpr QRect kBottomBar(0, 702, 1024, 66);
constexpr int kOverlap = 2;
constexpr int kAccent = 3;  // the amber rules along the window's top and bottom edges

// The top left of the background is plain: the contact details window shows it behind its
// fields (`PictureInfo`), so that nothing but the amber rule along the top stands there, above
// the window's captions. The header and the tabs' row have no bar of their own: edition 22's
// Check Answers button stands in them.
QImage pageWindowBackground() {
    QImage image(kPageWindow, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kPageWindow.width(), kAccent), palette::Amber);
    p.setPen(palette::Navy);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(312, kAccent, 400, kPageWindowHeader - kAccent + 2), Qt::AlignCenter,
               QStringLiteral("Relvano English"));


    p.setPen(palette::Slate);
    p.setFont(latinFont(10, true));
    p.drawText(QRect(893, 98, 44, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Unit"));

    // The page and its scroll bar cast a narrow shadow on the right and below; the page
    // surface covers the rest.
    const QRect pageAndBar(kPageArea.topLeft(), QSize(kPageArea.width() + 17, kPageArea.height()));
    p.fillRect(QRect(pageAndBar.right() + 1, pageAndBar.top() + 3, 2, pageAndBar.height()), palette::MistDark);
    p.fillRect(QRect(pageAndBar.left() + 3, pageAndBar.bottom() + 1, pageAndBar.width(), 2), palette::MistDark);

    // The tool column beside the page.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Strip);
    p.drawRoundedRect(QRectF(kPageToolPanel), 8, 8);
    p.setPen(palette::Slate);
    p.setFont(latinFont(10, true));
    p.drawText(QRect(kPageToolPanel.left(), kPageToolPanel.top() - 1, kPageToolPanel.width(), 13),
               Qt::AlignCenter, QStringLiteral("Tools"));

    p.fillRect(kBottomBar, palette::Strip);
    p.fillRect(QRect(0, kBottomBar.top(), kPageWindow.width(), 1), palette::Line);
    p.setPen(palette::Slate);
    p.setFont(latinFont(11, true));
    p.drawText(QRect(50, 708, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Look up a word"));
    // The field of the search box.
    p.setPen(QPen(palette::Line, 1));
    p.setBrush(palette::Paper);
    p.drawRect(QRectF(49.5, 729.5, 151, 22));
    p.setPen(palette::Slate);
    p.drawText(QRect(700, 724, 97, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Volume"));
    p.fillRect(QRect(0, kPageWindow.height() - kAccent, kPageWindow.width(), kAccent), palette::Amber);
    return image;
}

// A button whose last `kOverlap` pixels are the backdrop, for controls that stand over their
// neighbour.
void addOverlapping(SkinPictures& pictures, const QString& stem, const StateNames& names, QSize size,
                    Tone tone, const Content& content, const QColor& backdrop) {
    SkinPictures faces;
    addButton(faces, stem, names, QSize(size.width() - kOverlap, size.height()), tone, content, backdrop);
    for (SkinPicture& picture : faces) {
        QImage wide(size, QImage::Format_RGB32);
        wide.fill(backdrop);
        QPainter(&wide).drawImage(0, 0, picture.image);
        pictures.push_back({picture.name, wide});
    }
}

// A scroll bar's track: a rounded groove along the bar.
QImage track(QSize size, const QColor& base) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::MistDark);
    const bool vertical = size.height() > size.width();
    const double thickness = (vertical ? size.width() : size.height()) / 3.0;
    const QRectF groove = vertical
                              ? QRectF(size.width() / 2.0 - thickness / 2, 2, thickness, size.height() - 4)
                              : QRectF(2, size.height() / 2.0 - thickness / 2, size.width() - 4, thickness);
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
    const double r = std::min(size.width(), size.height()) / 2.0 - 1;
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), r, r);
    return image;
}

QImage arrow(QSize size, Icon icon, bool down, const QColor& base) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(down ? palette::Navy : base);
    QPainter p(&image);
    drawIcon(p, icon, QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2),
             down ? palette::Paper : palette::Navy);
    return image;
}

QImage plain(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An icon over a small caption, for the buttons of the second row and the tool column.
Content iconOverCaption(Icon icon, const QString& caption, double iconSide) {
    return [icon, caption, iconSide](QPainter& p, const QRectF& box, const QColor& ink) {
        const QRectF glyph(box.center().x() - iconSide / 2, box.top() + 1, iconSide, iconSide);
        drawIcon(p, icon, glyph, ink);
        p.setPen(ink);
        p.setFont(latinFont(10, true));
        p.drawText(QRectF(box.left() - 2, glyph.bottom(), box.width() + 4, box.bottom() - glyph.bottom()),
                   Qt::AlignCenter, caption);
    };
}

Content persianTranslate() {
    return [](QPainter& p, const QRectF& box, const QColor& ink) {
        p.setPen(ink);
        p.setFont(persianFont(18, true));
        p.drawText(QRectF(box.left(), box.top() - 2, box.width(), 24), Qt::AlignCenter, QStringLiteral("فا"));
        p.setFont(latinFont(10, true));
        p.drawText(QRectF(box.left() - 2, box.top() + 20, box.width() + 4, box.height() - 20),
                   Qt::AlignCenter, QStringLiteral("Translate"));
    };
}

void addSecondRow(SkinPictures& pictures) {
    const QSize rowButton(52, 40);
    addButton(pictures, QStringLiteral("MainForm_applicationButton_Send"), kUpMoveDown, rowButton,
              Tone::Light, iconOverCaption(Icon::Send, QStringLiteral("Send"), 18), palette::Mist);
    addButton(pictures, QStringLiteral("MainForm_applicationButton_Chart"), kUpMoveDown, rowButton,
              Tone::Light, iconOverCaption(Icon::Chart, QStringLiteral("Progress"), 18), palette::Mist);
    // Check Answers and Translate are toggles: "down" is the state in force.
    addButton(pictures, QStringLiteral("MainForm_OtherButton_showanswer"), kUpMoveDown, {58, 40},
              Tone::Success, iconOverCaption(Icon::Check, QStringLiteral("Check"), 18), palette::Mist);
    addButton(pictures, QStringLiteral("Translate"), kUpMoveDown, {58, 40}, Tone::Light, persianTranslate(),
              palette::Mist);
    addButton(pictures, QStringLiteral("Mainform_OtherButton_Units_Prev"), kUpDown, {28, 28}, Tone::Light,
              iconContent(Icon::ChevronLeft), palette::Mist);
    addButton(pictures, QStringLiteral("Mainform_OtherButton_Units"), kUpMoveDown, {40, 32}, Tone::Light,
              iconContent(Icon::Units, 18), palette::Mist);
    addButton(pictures, QStringLiteral("Mainform_OtherButton_Units_Next"), kUpDown, {28, 28}, Tone::Light,
              iconContent(Icon::ChevronRight), palette::Mist);
    addButton(pictures, QStringLiteral("MainForm_applicationButton_Help"), kUpMoveDown, {24, 20}, Tone::Light,
              iconContent(Icon::HelpOn, 16), palette::Strip);
}

void addToolColumn(SkinPictures& pictures) {
    const std::tuple<const char*, Icon, const char*> tools[] = {
        {"MainForm_applicationButton_text", Icon::Text, "Text"},
        {"MainForm_applicationButton_memo", Icon::Memo, "Memo"},
        {"MainForm_applicationButton_check", Icon::Check, "Tick"},
        {"MainForm_applicationButton_boxFill", Icon::Marker, "Marker"},
        {"MainForm_applicationButton_box", Icon::Rectangle, "Box"},
        {"MainForm_applicationButton_Line", Icon::Line, "Line"},
        {"MainForm_applicationButton_Mic", Icon::Mic, "Record"},
        {"MainForm_applicationButton_Print", Icon::Print, "Print"},
    };
    for (const auto& [stem, icon, caption] : tools)
        addButton(pictures, QString::fromLatin1(stem), kUpMoveDown, {50, 50}, Tone::Light,
                  iconOverCaption(icon, QString::fromLatin1(caption), 24), palette::Strip);
    addButton(pictures, QStringLiteral("MainForm_applicationButton_Erase"), kUpMoveDown, {56, 50},
              Tone::Light, iconOverCaption(Icon::Eraser, QStringLiteral("Erase"), 24), palette::Strip);
}

void addBottomBar(SkinPictures& pictures) {
    addButton(pictures, QStringLiteral("MainForm_Header_Dictionary"), kUpMoveDown, {110, 34}, Tone::Light,
              iconCaptionContent(Icon::Book, QStringLiteral("Dictionary"), 12), palette::Strip);
    // Play, pause and stop are option buttons: "down" (amber) is the state in force.
    const std::tuple<const char*, Icon> audio[] = {
        {"Mainform_Aduio_Backward", Icon::Rewind},     {"Mainform_Aduio_play", Icon::Play},
        {"Mainform_Aduio_pause", Icon::Pause},         {"Mainform_Aduio_stop", Icon::Stop},
        {"Mainform_Aduio_forward", Icon::FastForward},
    };
    for (const auto& [stem, icon] : audio)
        addButton(pictures, QString::fromLatin1(stem), kUpDown, {28, 26}, Tone::Chip, iconContent(icon, 16),
                  palette::Strip);
    pictures.push_back(
        {QStringLiteral("MainForm_Aduio_Hscroll_background"), track({140, 15}, palette::Strip)});
    pictures.push_back(
        {QStringLiteral("MainForm_Aduio_Hscroll_tumb"), thumb({12, 15}, palette::Strip, palette::Navy)});
    pictures.push_back({QStringLiteral("MainForm_Volume_backgroundBig"), track({110, 15}, palette::Strip)});
    pictures.push_back(
        {QStringLiteral("MainForm_Volume_Tumb"), thumb({12, 15}, palette::Strip, palette::Teal)});
    // Back, home and forward: disabled where the history leads nowhere.
    const StateNames history{QStringLiteral("up"), QStringLiteral("Move"), QStringLiteral("Down"),
                             QStringLiteral("Disable")};
    const std::tuple<const char*, Icon> navigate[] = {
        {"MainFormBack", Icon::ArrowLeft}, {"MainFormHome", Icon::Home}, {"MainFormNext", Icon::ArrowRight}};
    for (const auto& [stem, icon] : navigate)
        addButton(pictures, QString::fromLatin1(stem), history, {48, 40}, Tone::Primary,
                  iconContent(icon, 22), palette::Strip);
}

}  // namespace

void addScrollBar(SkinPictures& pictures, const BarNames& names, QSize size, bool vertical) {
    const int side = vertical ? size.width() : size.height();
    const QColor base = palette::Paper;
    pictures.push_back({names.track, track(size, base)});
    const Icon prev = vertical ? Icon::ArrowUp : Icon::ArrowLeft;
    const Icon next = vertical ? Icon::ArrowDown : Icon::ArrowRight;
    pictures.push_back({names.prevUp, arrow({side, side}, prev, false, base)});
    pictures.push_back({names.prevDown, arrow({side, side}, prev, true, base)});
    pictures.push_back({names.nextUp, arrow({side, side}, next, false, base)});
    pictures.push_back({names.nextDown, arrow({side, side}, next, true, base)});
    pictures.push_back(
        {names.thumb, thumb(vertical ? QSize(side, 40) : QSize(40, side), base, palette::Sky)});
}

SkinPictures pageWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("Mainform_BackGroundBig"), pageWindowBackground()});
    // The header animation's picture (its box stays hidden in this layout).
    pictures.push_back({QStringLiteral("Mainform_Corvelle"), plain({24, 21}, palette::Navy)});

    addButton(pictures, QStringLiteral("MainForm_Header_exit"), kUpMoveDown, {26, 21}, Tone::Danger,
              iconContent(Icon::Close), palette::Mist);
    addButton(pictures, QStringLiteral("MainForm_Header_min"), kUpMoveDown, {26, 21}, Tone::Header,
              iconContent(Icon::Minimize), palette::Mist);

    // Lesson-part tabs and page numbers: the buttons write their captions over them.
    addOverlapping(pictures, QStringLiteral("Mainform_GroupButton_Group"), kUpMoveDown,
                   {100, kTabRow.height()}, Tone::Tab, noContent(), palette::Mist);
    addOverlapping(pictures, QStringLiteral("Mainform_pagenumber"), kUpDown, {32, 30}, Tone::Chip,
                   noContent(), palette::Mist);

    addSecondRow(pictures);
    addToolColumn(pictures);
    addBottomBar(pictures);

    addScrollBar(pictures,
                 {QStringLiteral("MainForm_HyperText_vscroll_backgroundBig"),
                  QStringLiteral("MainForm_HyperText_vscroll_Top_UP"),
                  QStringLiteral("MainForm_HyperText_vscroll_Top_Down"),
                  QStringLiteral("MainForm_HyperText_vscroll_Bottom_Up"),
                  QStringLiteral("MainForm_HyperText_vscroll_Bottom_Down"),
                  QStringLiteral("MainForm_HyperText_vscroll_tomb")},
                 {17, kPageArea.height()}, true);
    // The horizontal bar keeps the width of the window's design.
    addScrollBar(pictures,
                 {QStringLiteral("MainForm_HyperText_Hscroll_backgroundBig"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Left_UP"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Left_Down"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Right_Up"),
                  QStringLiteral("MainForm_HyperText_Hscroll_Right_Down"),
                  QStringLiteral("MainForm_HyperText_Hscroll_tomb")},
                 {680, 17}, false);
    return pictures;
}

}  // namespace democourse::skin
