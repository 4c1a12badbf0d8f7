// The learner window in the product-line style (the learner list with its password box) and the
// new-account window: a navy title bar, the labels beside the boxes the windows place, and the
// buttons.
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

// Both windows share this size, and the text boxes below are fixed pixel positions laid out for
// it, so a change here means checking them too.
constexpr QSize kLearnerWindow(353, 240);
constexpr int kLearnerTitleBar = 24;
// The band fills the rows from here to the window's foot: 240 - 184 = 56 pixels.
constexpr int kBottomBand = 184;

// A window face: the title bar, a panel, the labels at the left of the boxes' rows, and a
// lighter band at the bottom for the buttons.
QImage learnerBackground(const QString& title, const QList<std::pair<int, QString>>& labels, int labelRight,
                         const QString& bandText) {
    // A new QImage holds undefined pixels, so the fill has to come before any painting.
    QImage image(kLearnerWindow, QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kLearnerWindow.width(), kLearnerTitleBar), palette::Navy);
    drawIcon(p, Icon::User, QRectF(8, 3, 18, 18), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(32, 0, 280, kLearnerTitleBar), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(palette::Ink);
    p.setFont(latinFont(13, true));
    // Each label's box starts at 12 and is labelRight - 20 wide, so its text ends 8 pixels short
    // of labelRight: 130 gives a right edge at 122.
    for (const auto& [top, text] : labels)
        p.drawText(QRect(12, top, labelRight - 20, 26), Qt::AlignRight | Qt::AlignVCenter, text);
    p.fillRect(QRect(0, kBottomBand, kLearnerWindow.width(), kLearnerWindow.height() - kBottomBand),
               palette::Mist);
    p.fillRect(QRect(0, kBottomBand, kLearnerWindow.width(), 1), palette::Line);
    // An empty text leaves the band plain. Otherwise the text box ends at 14 + 250 = 264, which
    // keeps the right 89 pixels free.
    if (!bandText.isEmpty()) {
        p.setPen(palette::Slate);
        p.setFont(latinFont(12));
        p.drawText(QRect(14, 195, 250, 28), Qt::AlignLeft | Qt::AlignVCenter, bandText);
    }
    // The outline comes last because the title bar and the band run to the window's edges and
    // would cover it.
    p.setPen(palette::Line);
    p.drawRect(QRect(0, 0, kLearnerWindow.width() - 1, kLearnerWindow.height() - 1));
    return image;
}

}  // namespace

SkinPictures learnerWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("MainForm_RegUser_Background"),
                        learnerBackground(QStringLiteral("Who is learning?"),
                                          {{40, QStringLiteral("Learner")}, {84, QStringLiteral("Password")}},
                                          130, QStringLiteral("New here? Make your own account:"))});
    // The longest label needs the wider 150, a box of 130 pixels. The lowest row ends at 144 + 26
    // = 170, above the band at 184.
    pictures.push_back({QStringLiteral("MainForm_CreateUser_Background"),
                        learnerBackground(QStringLiteral("New account"),
                                          {{60, QStringLiteral("Name")},
                                           {102, QStringLiteral("Password")},
                                           {144, QStringLiteral("Confirm password")}},
                                          150, QString())});
    // The last colour repeats the background's: Paper is the field above the band, Mist the band
    // itself.
    addButton(pictures, QStringLiteral("mainForm_reguser_start"), kUpMoveDown, {110, 30}, Tone::Primary,
              captionContent(QStringLiteral("Select"), 14), palette::Paper);
    addButton(pictures, QStringLiteral("mainForm_reguser_NewAccount"), kUpMoveDown, {70, 28}, Tone::Light,
              captionContent(QStringLiteral("New"), 13), palette::Mist);
    addButton(pictures, QStringLiteral("MainForm_RegUser_ok"), kUpMoveDown, {110, 30}, Tone::Primary,
              captionContent(QStringLiteral("Create"), 14), palette::Mist);
    addButton(pictures, QStringLiteral("MainForm_RegUser_cancel"), kUpMoveDown, {70, 30}, Tone::Light,
              captionContent(QStringLiteral("Cancel"), 13), palette::Mist);
    return pictures;
}

}  // namespace democourse::skin
