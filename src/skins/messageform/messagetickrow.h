#pragma once
#include <QRect>
#include <QSize>
#include <vector>

namespace skins {

// Where the message box's "Don't show next time" row stands: its tick box and the caption
// beside it, the caption's box grown to its text (wider, and taller in a large font). The
// designed place is kept when the row then meets none of the box's buttons; otherwise the row
// goes under the lowest of the buttons in its columns, at the designed left. Either way the box
// grows by what the row needs to stand wholly inside it.
struct MessageTickRow {
    QRect check;
    QRect label;
    // The line where the box grows (under the buttons, or the top of a row kept in place); 0
    // when the box does not grow for a row that keeps its place.
    int bandTop = 0;
    // Pixels the box grows; 0 when the row fits the box as it is.
    int grow = 0;
};

// The room kept between the buttons and a row moved under them, and under that row.
inline constexpr int MessageTickRowGap = 4;

// `check`, `label`: the designed places; `caption`: the size the caption's text needs;
// `buttons`: the places of the box's buttons (those outside the box are never seen and do not
// count); `box`: the box's size.
MessageTickRow placeMessageTickRow(const QRect& check, const QRect& label, QSize caption,
                                   const std::vector<QRect>& buttons, QSize box);

}  // namespace skins
