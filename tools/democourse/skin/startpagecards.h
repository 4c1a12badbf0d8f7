#pragma once
#include <QColor>
#include <QSize>

#include "democourse/skin/faces.h"
#include "democourse/skin/icons.h"

// What the demo's start pages write on their book and command buttons.
namespace democourse::skin {

struct StartPageCard {
    const char* stem;  // the element's picture stem
    const char* title;
    const char* subtitle;
    const char* persian;
    Icon icon;
};

// The measures both start page files lay out with: the page, its header bar, the buttons in the
// header and in the tool row, and the panel colour behind the buttons.
inline constexpr QSize kStartPage(1024, 768);
inline constexpr int kStartPageHeader = 22;
inline constexpr QSize kStartPageHeaderButton(26, 22);
inline constexpr QSize kStartPageToolButton(80, 28);
inline const QColor kStartPagePanel(0xE1, 0xE8, 0xF0);

// The four commands every demo start page has; the products element wears the pictures named
// for the exit.
inline constexpr StartPageCard kStartPageCommands[] = {
    {"FirstPage_Help", "Help", "", "راهنما", Icon::Help},
    {"FirstPage_About", "About", "", "درباره", Icon::Info},
    {"FirstPage_EXIT", "Products", "", "محصولات", Icon::Units},
    {"FirstPage_WWW", "Web site", "", "وب‌سایت", Icon::Globe},
};

// Where a book card draws its parts, in pixels of the face less its padding.
struct BookCardLayout {
    int discLeft, disc, discIcon;  // the icon disc: its left margin, its diameter, its icon's margin
    int textGap, textRight;        // the text: after the disc, and its right margin
    int titleSize, titleTop, titleHeight;
    int subtitleSize, subtitleTop, subtitleHeight;
    int persianSize, persianBottom, persianHeight;  // the Persian name's line, up from the bottom
};

// The disc behind a card's icon: grey when disabled, sky blue under the pointer, else navy.
QColor discColour(const QColor& ink);

// A book card: the icon disc on the left, then the title, the subtitle and the Persian name.
Content bookCardContent(const StartPageCard& card, const BookCardLayout& layout);

}  // namespace democourse::skin
