/*
 * Holds the fixed data that dresses the page window: for each control and element its pictures,
 * tool tip, place and picture source, in one table for each of two styles. Small constexpr helpers
 * build the rows, and the functions at the end hand out views of the tables, single special rows
 * and picture sets for scroll bars. SkinDresser consumes these, turning names into images and
 * place rules into moves. Nothing here changes at run time, so the views and references stay valid
 * for the whole run and the calls need no order.
 */
#include "player/skins/skintables.h"

#include <array>

#include "core/messages/stringresources.h"

namespace player::skin {
namespace {

// `LanguageOffset`: 0 in every edition.
constexpr int LanguageOffset = 0;

// For rows whose table entry gives no position, such as the tab and page number buttons of the
// default style.
constexpr Place none() {
    return {};
}
// One place for both layouts. As perLayout is false, SkinDresser::place() moves the control there
// even when `LargeScreen` is neither 0 nor 1.
constexpr Place at(int x, int y) {
    return {PlaceRule::Fixed, {x, y}, {x, y}, false};
}
// The small layout's point comes first, then the large one's: at(773, 0, 997, 0) means left 773
// when small and 997 when large.
constexpr Place at(int x, int y, int largeX, int largeY) {
    return {PlaceRule::Fixed, {x, y}, {largeX, largeY}, true};
}
// Both points stay at (0, 0), because SkinDresser::place() reads them only for PlaceRule::Fixed.
// Passing Fixed here would send the control to the window's corner, so use at() for that.
constexpr Place rule(PlaceRule r) {
    return {r, {}, {}, false};
}
// The number of a string resource, looked up only when the tip is resolved.
constexpr ToolTip tip(int number) {
    return {number, nullptr};
}
// Literal text, which takes precedence over a number. Only the pointer is kept, so the text must
// live as long as the row; string literals do.
constexpr ToolTip tip(const char* text) {
    return {0, text};
}

// Pictures shared by both styles.
constexpr Pictures ExitPictures{"MainForm_Header_exit_up", "MainForm_Header_exit_Down"};
// The names in these sets are lookup keys into the picture library, so their spelling and mixed
// case are part of the data: a tidied name would ask for a different picture. Names left out at
// the end of a set are null and are skipped when the button is dressed.
constexpr Pictures MinimisePictures{"MainForm_Header_min_up", "MainForm_Header_min_Down"};
// Both styles use this set unchanged, though the product-line style puts the button at (255, 713)
// in the large layout, where the default style has (870, 0).
constexpr Pictures DictionaryPictures{"MainForm_Header_Dictionary_Up", "MainForm_Header_Dictionary_Down",
                                      "MainForm_Header_Dictionary_Move"};
constexpr Pictures TabPictures{"Mainform_GroupButton_Group_up", "Mainform_GroupButton_Group_Down",
                               "Mainform_GroupButton_Group_Move"};
constexpr Pictures PageNumberPictures{"Mainform_pagenumber_Up", "Mainform_pagenumber_Down"};
constexpr Pictures PrintPictures{"MainForm_applicationButton_Print_Up",
                                 "MainForm_applicationButton_Print_Down",
                                 "MainForm_applicationButton_Print_Move"};
// Play, pause and stop are elements 0, 1 and 2 of `ButtonAudio` in both styles; the rewind and
// forward buttons belong to a separate array, `ButtonAudioF`.
constexpr Pictures PlayPictures{"Mainform_Aduio_play_up", "Mainform_Aduio_play_Down"};
constexpr Pictures PausePictures{"Mainform_Aduio_pause_up", "Mainform_Aduio_pause_Down"};
constexpr Pictures StopPictures{"Mainform_Aduio_stop_up", "Mainform_Aduio_stop_Down"};
constexpr Pictures PreviousUnitPictures{"Mainform_OtherButton_Units_Prev_Up",
                                        "Mainform_OtherButton_Units_Prev_Down"};
constexpr Pictures UnitPagePictures{"Mainform_OtherButton_Units_up", "Mainform_OtherButton_Units_Down",
                                    "Mainform_OtherButton_Units_Move"};
constexpr Pictures NextUnitPictures{"Mainform_OtherButton_Units_Next_up",
                                    "Mainform_OtherButton_Units_Next_Down"};
constexpr Pictures PartnerLinkPictures{"SiteKelvaro_Up", "SiteKelvaro_Down", "SiteKelvaro_Move"};

// Rows are found by control and index, so each pair must appear once; single controls carry index
// 0. RightOfPrevious does not record which control is the neighbour: the style step supplies it.
// In the audio bar the table order is the chain, with play fixed at (580, 538) and each button
// starting where the one before it ends. The 24 pixel wide rewind button therefore puts pause 24
// pixels right of rewind's own left edge. Reordering those rows without the steps that chain them
// would make the two disagree.
constexpr auto DefaultRows = std::to_array<ButtonRow>({
    {Control::ButtonTranslate,
     0,
     {"Translate_up", "Translate_Down"},
     tip("Translate"),
     rule(PlaceRule::TranslateButtonPos)},
    {Control::ButtonShowHelp, 0, {"ShowHelpNo_up", "ShowHelpNo_Down"}, {}, at(56, 0), Source::Help},
    {Control::ButtonShowHelp,
     1,
     {"ShowHelpYes_up", "ShowHelpYes_Down"},
     {},
     rule(PlaceRule::RightOfPrevious),
     Source::Help},
    {Control::ButtonControl, 0, ExitPictures, tip(107), at(773, 0, 997, 0)},
    {Control::ButtonControl, 1, MinimisePictures, tip(106), at(752, 0, 976, 0)},
    {Control::ButtonControl, 2, DictionaryPictures, tip(126), at(653, 0, 870, 0)},
    {Control::CmdTab, 0, TabPictures, {}, none()},
    {Control::CmdPageNumber, 0, PageNumberPictures, {}, none()},
    {Control::CheckCorrectAnswer,
     0,
     {"MainForm_OtherButton_showanswer_Up", "MainForm_OtherButton_showanswer_down"},
     tip(115),
     rule(PlaceRule::CheckAnswerPos)},
    {Control::ButtonPrint, 0, PrintPictures, tip("Print"), rule(PlaceRule::RightOfPrevious)},
    // The audio bar, left to right.
    {Control::ButtonAudio, 0, PlayPictures, tip(114), at(580, 538)},
    {Control::ButtonAudioF,
     0,
     {"101", "102"},
     tip("Fast Rewind"),
     rule(PlaceRule::RightOfPrevious),
     Source::Program},
    {Control::ButtonAudio, 1, PausePictures, tip(113), rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonAudioF,
     1,
     {"103", "104"},
     tip("Fast Forward"),
     rule(PlaceRule::RightOfPrevious),
     Source::Program},
    {Control::ButtonAudio, 2, StopPictures, tip(112), rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonUnitnavigator, 0, PreviousUnitPictures, tip(111), rule(PlaceRule::UnitNavigatorPos)},
    {Control::ButtonUnitnavigator, 1, UnitPagePictures, tip(135), rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonUnitnavigator, 2, NextUnitPictures, tip(110), rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonLinkKelvaro, 0, PartnerLinkPictures, tip(PartnerWebSite), at(564, 583)},
});

// Unlike the default table, no row here depends on a neighbour's width: each has a fixed place or
// takes one of the edition's layout points. Changing the size of a picture therefore does not
// shift the buttons beside it, and gaps such as the one from 543 to 573 between rewind and play
// must be adjusted by hand. The exit and minimise rows reuse the shared up and down names and add
// a third picture. Only the `ButtonNavigate` rows supply a fourth, for the disabled state.
constexpr auto ProductLineRows = std::to_array<ButtonRow>({
    {Control::ButtonTranslate,
     0,
     {"Translate_up", "Translate_Down", "Translate_Move"},
     tip("Translate"),
     rule(PlaceRule::TranslateButtonPos)},
    {Control::ButtonShowHelp,
     0,
     {"MainForm_applicationButton_Help_up", "MainForm_applicationButton_Help_Down",
      "MainForm_applicationButton_Help_Move"},
     {},
     at(997, 33)},
    {Control::ButtonControl,
     0,
     {ExitPictures.up, ExitPictures.down, "MainForm_Header_exit_Move"},
     tip(107),
     at(773, 0, 973, 0)},
    {Control::ButtonControl,
     1,
     {MinimisePictures.up, MinimisePictures.down, "MainForm_Header_min_Move"},
     tip(106),
     at(752, 0, 947, 0)},
    {Control::ButtonControl, 2, DictionaryPictures, tip(126), at(653, 0, 255, 713)},
    {Control::ButtonControl,
     3,
     {"MainForm_applicationButton_Erase_up", "MainForm_applicationButton_Erase_Down",
      "MainForm_applicationButton_Erase_Move"},
     tip("Erase"),
     at(947, 618)},
    // Send info and progress report stand on the Top of `CheckAnswerPos`.
    {Control::ButtonControl,
     4,
     {"MainForm_applicationButton_Send_up", "MainForm_applicationButton_Send_Down",
      "MainForm_applicationButton_Send_Move"},
     tip("Send Info"),
     at(654, 0)},
    {Control::ButtonControl,
     5,
     {"MainForm_applicationButton_Chart_up", "MainForm_applicationButton_Chart_Down",
      "MainForm_applicationButton_Chart_Move"},
     tip("Progress Report"),
     at(710, 0)},
    {Control::CmdTab, 0, TabPictures, {}, at(2, 21)},
    {Control::CmdPageNumber, 0, PageNumberPictures, {}, at(131, 67)},
    {Control::CheckCorrectAnswer,
     0,
     {"MainForm_OtherButton_showanswer_Up", "MainForm_OtherButton_showanswer_down",
      "MainForm_OtherButton_showanswer_Move"},
     tip("Check Answers"),
     rule(PlaceRule::CheckAnswerPos)},
    {Control::ButtonPrint, 0, PrintPictures, tip("Print"), at(950, 557)},
    {Control::ButtonAudioF,
     0,
     {"Mainform_Aduio_Backward_Up", "Mainform_Aduio_Backward_Down"},
     tip("Fast Rewind"),
     at(543, 715)},
    {Control::ButtonAudio, 0, PlayPictures, tip(114), at(573, 715)},
    {Control::ButtonAudio, 1, PausePictures, tip(113), at(605, 715)},
    {Control::ButtonAudio, 2, StopPictures, tip(112), at(634, 715)},
    {Control::ButtonAudioF,
     1,
     {"Mainform_Aduio_forward_Up", "Mainform_Aduio_forward_Down"},
     tip("Fast Forward"),
     at(664, 715)},
    {Control::ButtonUnitnavigator, 0, PreviousUnitPictures, tip(111), at(893, 72)},
    {Control::ButtonUnitnavigator, 1, UnitPagePictures, tip(135), at(938, 63)},
    {Control::ButtonUnitnavigator, 2, NextUnitPictures, tip(110), at(980, 72)},
    {Control::ButtonNavigate,
     0,
     {"MainFormNextup", "MainFormNextDown", "MainFormNextMove", "MainFormNextDisable"},
     tip("Forward"),
     at(964, 717)},
    {Control::ButtonNavigate,
     1,
     {"MainFormHomeup", "MainFormHomeDown", "MainFormHomeMove", "MainFormHomeDisable"},
     tip("Home Page"),
     at(911, 717)},
    {Control::ButtonNavigate,
     2,
     {"MainFormBackup", "MainFormBackDown", "MainFormBackMove", "MainFormBackDisable"},
     tip("Back"),
     at(849, 717)},
    {Control::ButtonLinkKelvaro, 0, PartnerLinkPictures, tip(PartnerWebSite), at(564, 583)},
});

// Table of the learner tools; the default style starts the row at (78, 543) or (78, 700) and
// chains the others, the product-line style stands them in a column.
constexpr auto ToolRow = std::to_array<ButtonRow>({
    {Control::ButtonTools,
     0,
     {"MainForm_applicationButton_text_up", "MainForm_applicationButton_text_Down",
      "MainForm_applicationButton_text_Move"},
     tip(127),
     at(78, 543, 78, 700)},
    {Control::ButtonTools,
     1,
     {"MainForm_applicationButton_memo_up", "MainForm_applicationButton_memo_Down",
      "MainForm_applicationButton_memo_Move"},
     tip(128),
     rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonTools,
     2,
     {"MainForm_applicationButton_check_Up", "MainForm_applicationButton_check_Down",
      "MainForm_applicationButton_check_Move"},
     tip(129),
     rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonTools,
     3,
     {"MainForm_applicationButton_boxFill_Up", "MainForm_applicationButton_boxFill_Down",
      "MainForm_applicationButton_boxFill_Move"},
     tip(130),
     rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonTools,
     4,
     {"MainForm_applicationButton_box_Up", "MainForm_applicationButton_box_Down",
      "MainForm_applicationButton_box_Move"},
     tip(131),
     rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonTools,
     5,
     {"MainForm_applicationButton_Line_Up", "MainForm_applicationButton_Line_Down",
      "MainForm_applicationButton_Line_Move"},
     tip(132),
     rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonTools,
     6,
     {"MainForm_applicationButton_Mic_Up", "MainForm_applicationButton_Mic_Down",
      "MainForm_applicationButton_Mic_Move"},
     tip(133),
     rule(PlaceRule::RightOfPrevious)},
    {Control::ButtonTools,
     7,
     {"MainForm_applicationButton_Def_Up", "MainForm_applicationButton_Def_Down",
      "MainForm_applicationButton_Def_Move"},
     tip(134),
     rule(PlaceRule::RightOfPrevious)},
});

// 60 pixels apart, except 61 between elements 3 and 4 and 59 between 4 and 5.
constexpr std::array<int, 8> ToolColumnTops{137, 197, 257, 317, 378, 437, 497, 557};

// Replaces just the pictures of tab element 0; with no tool tip set, dressing it leaves the
// present one alone.
constexpr ButtonRow TabSorbenne200{Control::CmdTab,
                                   0,
                                   {"Mainform_GroupButton_Group2_up", "Mainform_GroupButton_Group2_Down",
                                    "Mainform_GroupButton_Group2_Move"},
                                   {},
                                   none()};
// Same shape as the two help rows of the default table, but with other pictures and the first
// button at left 36 instead of 56. The second has no point of its own, so the step must chain it
// to the first.
constexpr std::array<ButtonRow, 2> HelpSwitchDresk{{
    {Control::ButtonShowHelp, 0, {"ShowHelpNoDresk_up", "ShowHelpNoDresk_Down"}, {}, at(36, 0), Source::Help},
    {Control::ButtonShowHelp,
     1,
     {"ShowHelpYesDresk_up", "ShowHelpYesDresk_Down"},
     {},
     rule(PlaceRule::RightOfPrevious),
     Source::Help},
}};

}  // namespace

// Literal text wins, then a resource number, and a tip with neither gives an empty string. For
// example, tip(107) loads string 107 + 0, while tip("Print") never touches the string resources.
QString ToolTip::resolve() const {
    if (text != nullptr)
        return QString::fromLatin1(text);
    // Number 0 stands for "no tip", so it is tested before LanguageOffset is added; otherwise a
    // nonzero offset would turn an unset tip into a lookup.
    return number != 0 ? core::loadResString(number + LanguageOffset) : QString();
}

// The view points into static data, so callers may keep it, along with pointers to its rows.
std::span<const ButtonRow> defaultStyleRows() {
    return DefaultRows;
}

std::span<const ButtonRow> productLineRows() {
    return ProductLineRows;
}

// Linear search in table order, so the first of two equal pairs would hide the second. The result
// points into the caller's table and is nullptr when the style lacks the element: `ButtonControl`
// 4 is found in the product-line rows but not in the default ones, which stop at 2. Callers must
// test it before use.
const ButtonRow* findRow(std::span<const ButtonRow> rows, Control control, int index) {
    for (const ButtonRow& row : rows)
        if (row.control == control && row.index == index)
            return &row;
    return nullptr;
}

// Eight rows whose index equals their position, from 0 to 7. The places in them describe a
// horizontal row; for a column, combine the pictures and tips with toolColumnTops().
std::span<const ButtonRow> toolRow() {
    return ToolRow;
}

// Entry i is the top of tool element i, so element 3 stands at 317 and element 4 at 378. The list
// must stay as long as toolRow(): a tool added there needs a top here.
std::span<const int> toolColumnTops() {
    return ToolColumnTops;
}

// A complete row rather than a picture set, so it can be dressed in the same way as a table row.
const ButtonRow& tabTemplateSorbenne200() {
    return TabSorbenne200;
}

// Index 0 gives the first button of the switch; any other value, even a negative one, gives the
// second, so at() cannot go out of range.
const ButtonRow& helpSwitchDresk(int index) {
    return HelpSwitchDresk.at(index == 0 ? 0 : 1);
}

// Only the track differs between the layouts; arrows and thumb are shared. The names are given by
// position, with the track first, the arrows between and the thumb last, so their order must
// follow the members of ScrollBarPictures.
ScrollBarPictures vScroll1Pictures(bool large) {
    return {large ? "MainForm_HyperText_vscroll_backgroundBig" : "MainForm_HyperText_vscroll_background",
            "MainForm_HyperText_vscroll_Top_UP",
            "MainForm_HyperText_vscroll_Top_Down",
            "MainForm_HyperText_vscroll_Bottom_Up",
            "MainForm_HyperText_vscroll_Bottom_Down",
            "MainForm_HyperText_vscroll_tomb"};
}

// Same arrangement as vScroll1Pictures(), with the left arrow's pictures in the place of the top
// arrow's and the right arrow's in the place of the bottom one's.
ScrollBarPictures hScroll1Pictures(bool large) {
    return {large ? "MainForm_HyperText_Hscroll_backgroundBig" : "MainForm_HyperText_Hscroll_background",
            "MainForm_HyperText_Hscroll_Left_UP",
            "MainForm_HyperText_Hscroll_Left_Down",
            "MainForm_HyperText_Hscroll_Right_Up",
            "MainForm_HyperText_Hscroll_Right_Down",
            "MainForm_HyperText_Hscroll_tomb"};
}

// The volume bar's top arrow takes the pictures named "Next", its bottom arrow those named "Prev".
ScrollBarPictures volumePictures(bool large) {
    // Here the arrows change with the layout as well as the track, while the thumb keeps one
    // picture for both.
    if (large)
        return {"MainForm_Volume_backgroundBig", "MainForm_Volume_Next_UpBig",
                "MainForm_Volume_Next_DownBig",  "MainForm_Volume_Prev_UpBig",
                "MainForm_Volume_Prev_DownBig",  "MainForm_Volume_Tumb"};
    return {"MainForm_Volume_background", "MainForm_Volume_Next_Up",   "MainForm_Volume_Next_Down",
            "MainForm_Volume_Prev_Up",    "MainForm_Volume_Prev_Down", "MainForm_Volume_Tumb"};
}

// Members are assigned by name because only two are given. The arrow names keep their defaults,
// and dressScrollBar() sets pictures just for names that are not null.
ScrollBarPictures hScrollAudioPictures() {
    ScrollBarPictures pictures;
    pictures.track = "MainForm_Aduio_Hscroll_background";
    pictures.thumb = "MainForm_Aduio_Hscroll_tumb";
    return pictures;
}

// Takes the track and thumb of the large volume bar whatever the layout is, which is why there is
// no `large` parameter.
ScrollBarPictures volume2Pictures() {
    ScrollBarPictures pictures;
    pictures.track = "MainForm_Volume_backgroundBig";
    pictures.thumb = "MainForm_Volume_Tumb";
    return pictures;
}

// Decides by product number, and for some products by brand too. Product 8 gives true with either
// brand; product 62 gives true without the partner brand and false with it; a number not listed,
// such as 9, gives false.
bool hidesDictionaryButton(int productId, bool partnerBrand) {
    switch (productId) {
        case 8:
        case 52:
        case 53:
        case 54: return true;
        // For these three the partner brand keeps the button, so a number moved between the two
        // groups changes the result only when partnerBrand is true.
        case 7:
        case 62:
        case 68: return !partnerBrand;
        default: return false;
    }
}

}  // namespace player::skin
