/*
 * Decides how many rows a message box must gain for a tall text, then builds the taller background
 * from that same fit, so text room and picture share one band line.
 */
#include "skins/messageform/messagetextfit.h"

#include <QPainter>
#include <algorithm>

namespace skins {

MessageTextFit fitMessageText(const QRect& label, int textHeight, int buttonRowTop, int maxGrow) {
    MessageTextFit fit;
    fit.bandTop = buttonRowTop - MessageButtonBandGap;
    const int room = fit.bandTop - MessageTextClearance - label.top();
    // With label top 40, button row top 120 and text height 100, the band starts at 114, the room
    // is 70 and the box grows by 30. The inner max keeps a negative maxGrow from putting clamp's
    // upper bound below its lower one, which is undefined.
    fit.grow = std::clamp(textHeight - room, 0, std::max(0, maxGrow));
    return fit;
}

QImage grownMessagePicture(const QImage& picture, const MessageTextFit& fit) {
    if (picture.isNull() || fit.grow <= 0 || fit.bandTop <= 0 || fit.bandTop > picture.height())
        return picture;
    QImage grown(picture.width(), picture.height() + fit.grow, picture.format());
    QPainter painter(&grown);
    const int width = picture.width();
    painter.drawImage(QPoint(0, 0), picture, QRect(0, 0, width, fit.bandTop));
    const QImage lastRow = picture.copy(0, fit.bandTop - 1, width, 1);
    for (int y = 0; y < fit.grow; ++y)
        painter.drawImage(QPoint(0, fit.bandTop + y), lastRow);
    painter.drawImage(QPoint(0, fit.bandTop + fit.grow), picture,
                      QRect(0, fit.bandTop, width, picture.height() - fit.bandTop));
    return grown;
}

}  // namespace skins
