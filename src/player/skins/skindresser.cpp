/*
 * Turns rows of the skin tables into calls on the page window's buttons and scroll bars. A row
 * passes through apply(): button() finds the control or loads its array element, dress() sets
 * pictures and tool tip, and place() moves it. Pictures come from the edition's library, the help
 * library or the program's own bitmaps, as the row's source says. A row placed right of a
 * neighbour is not moved here, so the caller follows with placeRightOf() once that neighbour is
 * dressed and in position.
 */
#include "player/skins/skindresser.h"

#include "core/state/appstate.h"
#include "player/skins/programbitmaps.h"
#include "player/skins/skinsteps.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/picturescrollbar.h"

namespace player::skin {
namespace {

// Gives nullptr for controls that are no array; button() resolves the single ones before it asks
// here. A new array control needs a case, or button() returns nullptr and its row is skipped
// silently.
ControlArray<skins::Button>* arrayOf(PageWindowControls& c, Control control) {
    switch (control) {
        case Control::ButtonShowHelp: return &c.buttonShowHelp;
        case Control::ButtonControl: return &c.buttonControl;
        case Control::CmdTab: return &c.cmdTab;
        case Control::CmdPageNumber: return &c.cmdPageNumber;
        case Control::ButtonTools: return &c.buttonTools;
        case Control::ButtonAudio: return &c.buttonAudio;
        case Control::ButtonAudioF: return &c.buttonAudioF;
        case Control::ButtonUnitnavigator: return &c.buttonUnitnavigator;
        case Control::ButtonNavigate: return &c.buttonNavigate;
        default: return nullptr;
    }
}

QPoint layoutPoint(const core::LayoutPoint& point) {
    return {point.x, point.y};
}

}  // namespace

// Holds a reference and plain pointers without owning them, so the controls and libraries must
// outlive the dresser.
SkinDresser::SkinDresser(PageWindowControls& controls, const platform::ResourceLibrary* edition,
                         int largeScreen)
    : controls_(controls), edition_(edition), largeScreen_(largeScreen) {
}

// Single controls ignore both `index` and `load`; these matter only for control arrays.
skins::Button* SkinDresser::button(Control control, int index, bool load) const {
    switch (control) {
        case Control::ButtonTranslate: return controls_.buttonTranslate;
        case Control::CheckCorrectAnswer: return controls_.checkCorrectAnswer;
        case Control::ButtonPrint: return controls_.buttonPrint;
        case Control::ButtonLinkKelvaro: return controls_.buttonLinkKelvaro;
        default: break;
    }
    ControlArray<skins::Button>* array = arrayOf(controls_, control);
    if (array == nullptr)
        return nullptr;
    return load ? loadButtonElement(*array, index) : array->at(index);
}

QImage SkinDresser::picture(Source source, const char* name) const {
    if (name == nullptr)
        return {};
    switch (source) {
        case Source::Edition: return skins::loadResourcePicture(edition_, QString::fromLatin1(name));
        // Uses the library setHelpLibrary() stored last, so Help rows must be dressed before it is
        // reset to nullptr.
        case Source::Help: return skins::loadResourcePicture(help_, QString::fromLatin1(name));
        // Program pictures are named by decimal text: "101" becomes 101 and loads
        // ":/player/bitmaps/101.bmp". Text that is no number becomes 0.
        case Source::Program: return programBitmap(QString::fromLatin1(name).toInt());
    }
    return {};
}

// A null name skips its setter, so the button keeps what it had for that state. A program number
// without a bitmap still reaches the setter, as a null image.
void SkinDresser::dressPictures(skins::Button* button, const ButtonRow& row) const {
    if (button == nullptr)
        return;
    const Pictures& p = row.pictures;
    if (p.up != nullptr)
        button->setPicture(picture(row.source, p.up));
    if (p.down != nullptr)
        button->setPictureDown(picture(row.source, p.down));
    if (p.move != nullptr)
        button->setPictureMove(picture(row.source, p.move));
    if (p.disable != nullptr)
        button->setPictureDisable(picture(row.source, p.disable));
}

void SkinDresser::setToolTip(skins::Button* button, const ButtonRow& row) const {
    if (button != nullptr && row.toolTip.isSet())
        button->setToolTip(row.toolTip.resolve());
}

void SkinDresser::dress(skins::Button* button, const ButtonRow& row) const {
    dressPictures(button, row);
    setToolTip(button, row);
}

// Reads the edition's layout points at the moment of the call, so the edition setup has to be
// filled in before rows are placed.
void SkinDresser::place(skins::Button* button, const ButtonRow& row) const {
    if (button == nullptr)
        return;
    const core::EditionSetup& e = core::appState().edition;
    switch (row.place.rule) {
        // With a place for each layout, the exit button's (773, 0) and (997, 0) are chosen by
        // largeScreen_. A single place is used whatever largeScreen_ holds.
        case PlaceRule::Fixed:
            if (row.place.perLayout)
                moveForLayout(button, largeScreen_, row.place.small, row.place.large);
            else
                button->move(row.place.small);
            break;
        case PlaceRule::TranslateButtonPos: button->move(layoutPoint(e.translateButtonPos)); break;
        case PlaceRule::UnitNavigatorPos: button->move(layoutPoint(e.unitNavigatorPos)); break;
        case PlaceRule::CheckAnswerPos: button->move(layoutPoint(e.checkAnswerPos)); break;
        case PlaceRule::None:
        case PlaceRule::RightOfPrevious: break;
    }
}

// The returned button lets the caller chain the next one with placeRightOf().
skins::Button* SkinDresser::apply(const ButtonRow& row, bool load) const {
    skins::Button* b = button(row.control, row.index, load);
    dress(b, row);
    place(b, row);
    return b;
}

// Needs the other control's final position and width: with left 580 and width 24, the button lands
// at 604. A change to either afterwards does not move it.
void SkinDresser::placeRightOf(skins::Button* button, const skins::Button* other, int top) {
    if (button != nullptr && other != nullptr)
        button->move(other->x() + other->width(), top);
}

void SkinDresser::dressScrollBar(skins::PictureScrollBar* bar, const ScrollBarPictures& pictures) const {
    if (bar == nullptr)
        return;
    bar->setNavigationButtonFlag(true);
    // Skips names that are null, so a bar described by track and thumb alone keeps its arrow
    // pictures untouched.
    const auto set = [this](const char* name, auto assign) {
        if (name != nullptr)
            assign(picture(Source::Edition, name));
    };
    set(pictures.track, [bar](const QImage& p) { bar->setPicture(p); });
    set(pictures.prevUp, [bar](const QImage& p) { bar->setPrevUpPic(p); });
    set(pictures.prevDown, [bar](const QImage& p) { bar->setPrevDownPic(p); });
    set(pictures.nextUp, [bar](const QImage& p) { bar->setNextUpPic(p); });
    set(pictures.nextDown, [bar](const QImage& p) { bar->setNextDownPic(p); });
    set(pictures.thumb, [bar](const QImage& p) { bar->setThumbPic(p); });
}

}  // namespace player::skin
