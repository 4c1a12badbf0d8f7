#include "skins/messageform/messagetickrow.h"

#include <algorithm>

namespace skins {

MessageTickRow placeMessageTickRow(const QRect& check, const QRect& label, QSize caption,
                                   const std::vector<QRect>& buttons, QSize box) {
    MessageTickRow row{check, label, 0, 0};
    row.label.setWidth(std::max(label.width(), caption.width()));
    row.label.setHeight(std::max(label.height(), caption.height()));
    const QRect inBox(QPoint(0, 0), box);
    std::vector<QRect> seen;
    for (const QRect& button : buttons)
        if (button.intersects(inBox))
            seen.push_back(button);
    const QRect whole = row.check.united(row.label);
    const bool clear = std::none_of(seen.begin(), seen.end(),
                                    [&](const QRect& button) { return button.intersects(whole); });
    // The box grows below every button it shows (from the row's top where that is lower).
    int bandTop = whole.top();
    for (const QRect& button : seen)
        bandTop = std::max(bandTop, button.bottom() + 1);
    if (!clear) {
        // Under every button that shares the row's columns; the tick box and its caption keep
        // their designed offset.
        int below = whole.top();
        for (const QRect& button : seen)
            if (button.left() <= whole.right() && button.right() >= whole.left())
                below = std::max(below, button.bottom() + 1);
        const int shift = below + MessageTickRowGap - whole.top();
        row.check.translate(0, shift);
        row.label.translate(0, shift);
        bandTop = std::max(bandTop, below);
    }
    row.grow = std::max(0, row.check.united(row.label).bottom() + 1 + MessageTickRowGap - box.height());
    if (!clear || row.grow > 0)
        row.bandTop = bandTop;
    return row;
}

}  // namespace skins
