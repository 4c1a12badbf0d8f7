#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>

// The two looks of the dictionary window and the look of the pop-up word dictionary: picture
// names of the edition resource library and control places in pixels.
namespace dictionary {

enum class DictionaryStyle {
    ProductLine,  // the product-line editions, skin style 1 and the French course
    Plain,
};

// The style of the edition in the program-wide state.
DictionaryStyle dictionaryStyle();

struct ScrollBarPictures {
    const char* track;
    const char* nextUp;
    const char* nextDown;
    const char* prevUp;
    const char* prevDown;
    const char* thumb;
};

struct DictionaryWindowSkin {
    const char* background;
    const char* exitUp;
    const char* exitDown;
    const char* exitMove;  // none: no picture under the pointer
    ScrollBarPictures scroll;
    bool panelVisible;  // Picture2, the plain style's coloured panel
    QRect textSearch;
    QRect listEntry;
    QRect scrollBar;
    QRect webBrowser;
    QRect labelMeaning;
    QColor textSearchBack;  // invalid: the box keeps its own
    bool textSearchBorder;
    int textSearchPointSize;
    const char* listBackground;  // none: the list keeps its own background
};

const DictionaryWindowSkin& dictionaryWindowSkin(DictionaryStyle style);

// Picture2's place and colour (the plain style shows it).
inline constexpr QRect DictionaryPanel{0, 20, 639, 277};
inline constexpr QColor DictionaryPanelColour{100, 126, 162};

// The pop-up word dictionary.
struct WordDictionarySkin {
    static constexpr const char* Background = "Dictionary_background";
    static constexpr const char* ExitUp = "Dictionary_exit_up";
    static constexpr const char* ExitDown = "Dictionary_exit_down";
    static constexpr const char* ExitMove = "Dictionary_exit_Move";
    static constexpr const char* MenuExitUp = "Dictionary_exit_menu_Up";
    static constexpr const char* MenuExitDown = "Dictionary_exit_menu_down";
    static constexpr QPoint Exit{143, 278};
    static constexpr QPoint MenuExit{383, 0};
    // The design places of the word box, the meaning label and the pronounce button.
    static constexpr QRect TextWord{24, 44, 250, 26};
    static constexpr QRect LabelMeaning{24, 84, 370, 170};
    static constexpr QPoint Pronounce{290, 42};
};

}  // namespace dictionary
