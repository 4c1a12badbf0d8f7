// The page-object dialogs the page tools and the page editor open: the text, text-box,
// check-box, memo, box and shape dialogs ("MainForm_Tools_Text_*", two backgrounds) and the
// check-mark dialog ("MainForm_Tools_Check_*"). Each background is a white window with a navy
// title bar and a light band where its buttons stand; the dialogs place their own boxes on it.
// The text dialogs' Delete and Exit buttons are the message box's (boxskins.cpp).
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr int kDialogTitleBar = 20;
constexpr int kCaptionPixels = 12;

// A dialog's face: the title bar with its title, the band of its top buttons below it and the
// band of its bottom buttons from `bottomBand` down.
QImage dialogBackground(QSize size, const QString& title, int topBand, int bottomBand) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, size.width(), kDialogTitleBar), palette::Navy);
    p.setPen(palette::Paper);
    p.setFont(latinFont(kCaptionPixels, true));
    p.drawText(QRect(8, 0, size.width() - 40, kDialogTitleBar), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (topBand > kDialogTitleBar)
        p.fillRect(QRect(0, kDialogTitleBar, size.width(), topBand - kDialogTitleBar), palette::Strip);
    p.fillRect(QRect(0, bottomBand, size.width(), size.height() - bottomBand), palette::Mist);
    p.fillRect(QRect(0, bottomBand, size.width(), 1), palette::Line);
    p.setPen(palette::Line);
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return image;
}

QImage lineSampleStrip() {
    QImage image(QSize(274, 21), QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setPen(palette::Line);
    p.drawRect(QRect(0, 0, image.width() - 1, image.height() - 1));
    return image;
}

Content caption(const char* text) {
    return captionContent(QString::fromLatin1(text), kCaptionPixels);
}

void addTextDialogPictures(SkinPictures& pictures) {
    const QString stem = QStringLiteral("MainForm_Tools_Text_");
    // "FormText" (and "FormTextBox", which takes its size): the colour and font buttons at the
    // top, OK, Cancel and Delete at 165.
    pictures.push_back(
        {stem + QStringLiteral("Background"), dialogBackground({299, 193}, QStringLiteral("Text"), 50, 163)});
    // "FormMemo", "FormBoxNew" and "FormShapeTip": the memo's icons or the box's colours at the
    // top, the buttons at 165.
    pictures.push_back({stem + QStringLiteral("Background1"),
                        dialogBackground({300, 200}, QStringLiteral("Relvano English"), 0, 161)});
    addButton(pictures, stem + QStringLiteral("ForeColoe"), kUpMoveDown, {80, 22}, Tone::Light,
              caption("Text colour"), palette::Strip);
    // Its pictures are named "BackColor_Up" and "BackColor_Down", the hover one "backColoe_Move".
    addButton(pictures, stem + QStringLiteral("BackColo"),
              {QStringLiteral("r_Up"), QStringLiteral("e_Move"), QStringLiteral("r_Down"), QStringLiteral("r_Disable")},
              {80, 22}, Tone::Light, caption("Back colour"), palette::Strip);
    // The box dialog's line samples stand on these strips (274 x 21); a line has no fill colour,
    // and the box dialog shows the back-colour button disabled for it.
    pictures.push_back({stem + QStringLiteral("Line_BackGround"), lineSampleStrip()});
    addButton(pictures, stem + QStringLiteral("Font"), kUpMoveDown, {80, 22}, Tone::Light, caption("Font"),
              palette::Strip);
    addButton(pictures, stem + QStringLiteral("Ok"), kUpMoveDown, {60, 26}, Tone::Primary, caption("OK"),
              palette::Mist);
    addButton(pictures, stem + QStringLiteral("Cancel"), kUpMoveDown, {66, 26}, Tone::Light,
              caption("Cancel"), palette::Mist);
}

void addCheckDialogPictures(SkinPictures& pictures) {
    const QString stem = QStringLiteral("MainForm_Tools_Check_");
    // Colours at the top, the transparency switch, the signs in two rows, the sizes at the right,
    // the buttons at 299.
    pictures.push_back({stem + QStringLiteral("background"),
                        dialogBackground({400, 348}, QStringLiteral("Check mark"), 60, 290)});
    addButton(pictures, stem + QStringLiteral("ForceColor"), kUpMoveDown, {110, 26}, Tone::Light,
              caption("Tick colour"), palette::Strip);
    addButton(pictures, stem + QStringLiteral("BackColor"), kAllStates, {110, 26}, Tone::Light,
              caption("Back colour"), palette::Strip);
    addButton(pictures, stem + QStringLiteral("Transparent"), kUpDown, {150, 26}, Tone::Light,
              caption("Transparent back"), palette::Paper);
    addButton(pictures, stem + QStringLiteral("Small"), kUpMoveDown, {90, 28}, Tone::Light, caption("Small"),
              palette::Paper);
    addButton(pictures, stem + QStringLiteral("Medium"), kUpMoveDown, {90, 28}, Tone::Light,
              caption("Medium"), palette::Paper);
    addButton(pictures, stem + QStringLiteral("Large"), kUpMoveDown, {90, 28}, Tone::Light, caption("Large"),
              palette::Paper);
    addButton(pictures, stem + QStringLiteral("OK"), kUpMoveDown, {90, 30}, Tone::Primary, caption("OK"),
              palette::Mist);
    addButton(pictures, stem + QStringLiteral("Cancel"), kUpMoveDown, {90, 30}, Tone::Light,
              caption("Cancel"), palette::Mist);
    addButton(pictures, stem + QStringLiteral("Delete"), kUpMoveDown, {80, 30}, Tone::Light,
              caption("Delete"), palette::Mist);
    addButton(pictures, stem + QStringLiteral("Exit"), kUpMoveDown, {16, 16}, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);
}

}  // namespace

SkinPictures objectDialogPictures() {
    SkinPictures pictures;
    addTextDialogPictures(pictures);
    addCheckDialogPictures(pictures);
    return pictures;
}

}  // namespace democourse::skin
