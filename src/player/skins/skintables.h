#pragma once
#include <QPoint>
#include <QString>
#include <span>

#include "core/editions/makerwebsite.h"

// The dress of the page window's controls per skin style, as data: which skin pictures each
// button takes, its tool tip and where it stands in each layout. The style routines walk
// their steps in order and take every name, text and place from here.
namespace player::skin {

// The controls of the page window that the skins dress (with the element index of a row).
enum class Control {
    ButtonTranslate,
    ButtonShowHelp,
    ButtonControl,
    CmdTab,
    CmdPageNumber,
    CheckCorrectAnswer,
    ButtonTools,
    ButtonPrint,
    ButtonAudio,
    ButtonAudioF,
    ButtonUnitnavigator,
    ButtonNavigate,
    ButtonLinkKelvaro,
};

// Where a row's pictures come from.
enum class Source {
    Edition,  // the edition resource library
    Help,     // "Help.dll"
    Program,  // the program's own bitmaps, by number
};

// The pictures of a picture button by skin picture name (nullptr: the picture is not set).
struct Pictures {
    const char* up = nullptr;
    const char* down = nullptr;
    const char* move = nullptr;
    const char* disable = nullptr;
};

// A tool tip: a string-resource number (plus `LanguageOffset`) or a fixed text; neither: none.
struct ToolTip {
    int number = 0;
    const char* text = nullptr;
    bool isSet() const { return number != 0 || text != nullptr; }
    QString resolve() const;
};

// How a row places its control.
enum class PlaceRule {
    None,                // not moved
    Fixed,               // at `small` (and `large` in the large layout when `perLayout`)
    TranslateButtonPos,  // the edition's LayoutPoints
    UnitNavigatorPos,
    CheckAnswerPos,
    RightOfPrevious,  // directly right of the previous control of the chain (the step says which)
};

struct Place {
    PlaceRule rule = PlaceRule::None;
    QPoint small;
    QPoint large;
    // The control has a place for each layout: it moves only when `LargeScreen` is 0 or 1.
    bool perLayout = false;
};

// One dressed button.
struct ButtonRow {
    Control control;
    int index = 0;
    Pictures pictures;
    ToolTip toolTip;
    Place place;
    Source source = Source::Edition;
};

// The pictures of a picture scroll bar.
struct ScrollBarPictures {
    const char* track = nullptr;
    const char* prevUp = nullptr;
    const char* prevDown = nullptr;
    const char* nextUp = nullptr;
    const char* nextDown = nullptr;
    const char* thumb = nullptr;
};

// The partner publisher's web site: the tool tip of its link button and the address it opens.
inline constexpr const char* PartnerWebSite = core::kPartnerPublisherWebSite;

// The rows of a style, and one of them by control and index (nullptr when the style has none).
std::span<const ButtonRow> defaultStyleRows();
std::span<const ButtonRow> productLineRows();
const ButtonRow* findRow(std::span<const ButtonRow> rows, Control control, int index);

// The learner tools, left to right (elements 0 to 7, the no-tool button last).
std::span<const ButtonRow> toolRow();
// Tops of the product-line style's tool column (elements 0 to 6, then the print button).
std::span<const int> toolColumnTops();

// Edition cases of the default style.
const ButtonRow& tabTemplateSorbenne200();    // CmdTab(0), edition 2, `PackSorbenne` 200
const ButtonRow& helpSwitchDresk(int index);  // ButtonShowHelp, edition 7, `PackDresk` 20
inline constexpr const char* HelpSwitchCaption = "ShowHelpText";
inline constexpr const char* HelpSwitchCaptionPink = "ShowHelpTextPink";  // edition 2

// Backgrounds.
inline constexpr const char* BackgroundSmall = "Mainform_BackGround";
inline constexpr const char* BackgroundLarge = "Mainform_BackGroundBig";

// Scroll bars: the page's bars, the vertical volume bar of the default style and the audio slider.
ScrollBarPictures vScroll1Pictures(bool large);
ScrollBarPictures hScroll1Pictures(bool large);
ScrollBarPictures volumePictures(bool large);
ScrollBarPictures hScrollAudioPictures();
// The horizontal volume bar of the product-line style.
ScrollBarPictures volume2Pictures();

// Product numbers whose editions have no dictionary button.
bool hidesDictionaryButton(int productId, bool partnerBrand);

}  // namespace player::skin
