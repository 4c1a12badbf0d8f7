#include "skins/messageform/messagetickrow.h"

#include <algorithm>

namespace skins {

MessageTickRow placeMessageTickRow(const QRect& check, const QRect& label, int captionWidth,
                                   const std::vector<QRect>& buttons, QSize box) {
    MessageTickRow row{check, label, 0, 0};
    row.label.setWidth(std::max(label.width(), captionWidth));
    const QRect inBox(QPoint(0, 0), box);
    std::vector<QRect> seen;
    for (const QRect& button : buttons)
        if (button.intersects(inBox))
            seen.push_back(button);
    const QRect whole = row.check.united(row.label);
    const bool clear = std::none_of(seen.begin(), seen.end(),
                                    [&](const QRect& button) { return button.intersects(whole); });
    if (clear)
        return row;

    // Under every button that shares the row's columns; the tick box and its caption keep
    // their designed offset.
    int below = whole.top();
    for (const QRect& button : seen)
        if (button.left() <= whole.right() && button.right() >= whole.left())
            below = std::max(below, button.bottom() + 1);
    const int shift = below + MessageTickRowGap - whole.top();
    row.check.translate(0, shift);
    row.label.translate(0, shift);
    row.bandTop = below;
    row.grow = std::max(0, row.check.united(row.label).bottom() + 1 + MessageTickRowGap - box.height());
    return row;
}

}  // namespace skins
