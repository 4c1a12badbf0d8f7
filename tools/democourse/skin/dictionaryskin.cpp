// The dictionary window in the product-line style (a 640 x 440 window with a navy header, the
// search box's and the list's frames, the article frame and the meaning panel under them), its
// scroll bar and list background, and the pop-up word dictionary's close buttons. The pop-up's
// background shares its name with the dictionary window's (the library matches names without
// regard to case), as its first close button does.
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kDictionaryWindow(640, 440);
constexpr int kDictionaryHeader = 24;
// Where the window puts its controls (product-line style).
constexpr QRect kSearch(13, 31, 193, 17);
constexpr QRect kList(13, 70, 193, 230);
constexpr QRect kArticles(252, 70, 376, 236);
constexpr QRect kMeaning(164, 330, 440, 95);

QImage dictionaryBackground() {
    QImage image(kDictionaryWindow, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kDictionaryWindow.width(), kDictionaryHeader), palette::Navy);
    drawIcon(p, Icon::Book, QRectF(8, 3, 18, 18), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(32, 0, 300, kDictionaryHeader), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Dictionary"));
    p.setPen(palette::Line);
    p.setBrush(palette::Paper);
    for (const QRect& frame : {kSearch, kList, kArticles, kMeaning})
        p.drawRect(frame.adjusted(-2, -2, 1, 1));
    p.setPen(palette::Ink);
    p.setFont(latinFont(12, true));
    p.drawText(QRect(13, 50, 193, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Words"));
    p.drawText(QRect(252, 50, 376, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Articles"));
    p.drawText(QRect(13, 330, 140, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Meaning"));
    p.setPen(palette::Line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, kDictionaryWindow.width() - 1, kDictionaryWindow.height() - 1));
    return image;
}

QImage listBackground() {
    QImage image(kList.size(), QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setPen(palette::Mist);
    for (int y = 19; y < kList.height(); y += 19)
        p.drawLine(4, y, kList.width() - 4, y);
    return image;
}

}  // namespace

SkinPictures dictionaryPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("dictionary_backGround"), dictionaryBackground()});
    pictures.push_back({QStringLiteral("dictionary_ListBox_Back"), listBackground()});
    addButton(pictures, QStringLiteral("dictionary_exit"), kUpMoveDown,
              {kDictionaryHeader, kDictionaryHeader}, Tone::Danger, iconContent(Icon::Close), palette::Navy);
    addScrollBar(pictures,
                 {QStringLiteral("dictionary_Scroll_Back"), QStringLiteral("dictionary_Scroll_Top_Up"),
                  QStringLiteral("dictionary_Scroll_Top_Down"), QStringLiteral("dictionary_Scroll_Botton_Up"),
                  QStringLiteral("dictionary_Scroll_Botton_Down"), QStringLiteral("dictionary_Scroll_thumb")},
                 {25, 230}, true);
    // The pop-up word dictionary's second close button, in the header's corner.
    addButton(pictures, QStringLiteral("Dictionary_exit_menu"), kUpDown,
              {kDictionaryHeader, kDictionaryHeader}, Tone::Danger, iconContent(Icon::Close), palette::Navy);
    return pictures;
}

}  // namespace democourse::skin
