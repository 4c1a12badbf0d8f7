#pragma once
#include <QImage>
#include <QRect>

namespace skins {

// How the program's message box makes room for a text taller than its text area. The text
// must end a few pixels above the row of buttons, where the box's button band (and its
// separator) begins; when it does not, the box grows by the difference: everything from that
// line down (the band, the buttons, the "Don't show next time" box) moves down, and the text
// area above it is drawn longer.
struct MessageTextFit {
    // The line of the box where its button band begins; rows from here down move.
    int bandTop = 0;
    // Pixels the box grows; 0 when the text fits.
    int grow = 0;
};

// The gap the designed boxes leave between the text area and the top of their buttons.
inline constexpr int MessageButtonBandGap = 6;
// The room a text keeps clear above the band's line, so that no letter touches it.
inline constexpr int MessageTextClearance = 4;

// `label`: the text's place in the box; `textHeight`: the height the text needs at the
// label's width; `buttonRowTop`: the top of the row of buttons; `maxGrow`: what the screen
// leaves for the box to grow (a text that needs more is cut there).
MessageTextFit fitMessageText(const QRect& label, int textHeight, int buttonRowTop, int maxGrow);

// The box's background grown by `fit`: the rows above the band stay, the band moves down,
// and the gap is filled with the last row of the text area (so side borders run on).
QImage grownMessagePicture(const QImage& picture, const MessageTextFit& fit);

}  // namespace skins
