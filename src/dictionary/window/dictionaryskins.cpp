/*
 * Holds the pictures, places and colours of the two window looks and picks one by the edition.
 * dictionaryStyle gives the style, and dictionaryWindowSkin turns it into a reference to constant
 * data that lasts until the program ends.
 */
#include "dictionary/window/dictionaryskins.h"

#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"

namespace dictionary {
namespace {

// The design places of the controls; the product-line style moves most of them.
constexpr QRect kTextSearch{9, 23, 226, 24};
constexpr QRect kListEntry{10, 50, 226, 230};
constexpr QRect kScrollBar{240, 50, 25, 230};
constexpr QRect kWebBrowser{268, 50, 356, 229};
constexpr QRect kLabelMeaning{124, 298, 497, 127};

// The values fill the struct by position, so a field added in the middle needs its value at the
// same place here and in kPlain. The list and the scroll bar both start at y 70 and keep the
// design height of 230, so they stay level.
const DictionaryWindowSkin kProductLine{
    "dictionary_backGround",
    "dictionary_exit_Up",
    "dictionary_exit_down",
    nullptr,
    {"dictionary_Scroll_Back", "dictionary_Scroll_Botton_Up", "dictionary_Scroll_Botton_Down",
     "dictionary_Scroll_Top_Up", "dictionary_Scroll_Top_Down", "dictionary_Scroll_thumb"},
    false,
    {13, 31, 193, 17},
    {13, 70, 193, kListEntry.height()},
    {215, 70, kScrollBar.width(), kScrollBar.height()},
    {252, 70, 376, 236},
    {164, 330, 440, 95},
    QColor(255, 140, 148),
    false,
    14,
    "dictionary_ListBox_Back",
};

// The invalid QColor and the null list background leave those controls with their own look.
const DictionaryWindowSkin kPlain{
    "Dic_Back",
    "MainForm_Tools_Text_Exit_Up",
    "MainForm_Tools_Text_Exit_Down",
    "MainForm_Tools_Text_Exit_Move",
    {"Help_Scroll_background", "Help_scroll_Prev_Down", "Help_scroll_prev_Up", "Help_scroll_Next_Down",
     "Help_scroll_Next_Up", "MainForm_Volume_Tumb"},
    true,
    kTextSearch,
    kListEntry,
    kScrollBar,
    kWebBrowser,
    kLabelMeaning,
    QColor(),
    true,
    12,
    nullptr,
};

}  // namespace

DictionaryStyle dictionaryStyle() {
    const core::EditionSetup& e = core::appState().edition;
    // One of the three conditions is enough, as the whole || chain is the test of the ?: operator.
    return core::isRelvanoEdition() || e.skinStyle == 1 || e.frenchCourse ? DictionaryStyle::ProductLine
                                                                          : DictionaryStyle::Plain;
}

const DictionaryWindowSkin& dictionaryWindowSkin(DictionaryStyle style) {
    return style == DictionaryStyle::ProductLine ? kProductLine : kPlain;
}

}  // namespace dictionary
