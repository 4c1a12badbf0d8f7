/*
 * Turns a stored colour number into a QColor: the top bit sends it to the application palette,
 * read anew at each call, otherwise its bytes are the channels.
 */
#include "skins/controls/olecolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace skins {

namespace {

QPalette::ColorRole roleOfSystemColour(quint32 index) {
    switch (index) {
        case 5: return QPalette::Base;  // window
        case 8: return QPalette::Text;  // window text
        case 13: return QPalette::Highlight;
        case 14: return QPalette::HighlightedText;
        case 15: return QPalette::Button;  // button face
        case 16: return QPalette::Dark;    // button shadow
        case 18: return QPalette::ButtonText;
        case 20: return QPalette::Light;  // button highlight
        case 7:                           // menu text
        case 9:                           // caption text
            return QPalette::WindowText;
        // Indexes without a case of their own share the window background.
        default: return QPalette::Window;
    }
}

}  // namespace

QColor colorFromOle(quint32 oleColor) {
    // 0x8000000F has the top bit set and low byte 15, so it gives the Button role.
    if (oleColor & 0x80000000u)
        return QGuiApplication::palette().color(roleOfSystemColour(oleColor & 0xFF));
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(oleColor & 0xFF), int((oleColor >> 8) & 0xFF), int((oleColor >> 16) & 0xFF));
}

}  // namespace skins
