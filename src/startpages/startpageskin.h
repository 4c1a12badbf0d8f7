#pragma once
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "core/editions/makerwebsite.h"

// A start-page skin as data: the background, the picture buttons with their bitmaps, places
// and tool tips, and the pack rules. One engine (skinengine.h) dresses the start page from
// any of them; each edition's skin is a table, not code.
namespace startpages {

// The endings of an element's four bitmap names, appended to its stem. None: the property
// is not set; an empty text: it is set to no picture (the element shows nothing in that
// state).
struct Suffixes {
    std::optional<QString> picture;         // at rest; gives the element its size
    std::optional<QString> pictureMove;     // under the pointer
    std::optional<QString> pictureDown;     // pressed
    std::optional<QString> pictureDisable;  // disabled
};

// An element's tool tip.
struct ToolTip {
    enum class Kind { None, Text, WebSite, StringNumber };
    Kind kind = Kind::None;
    QString text;    // Kind::Text
    int number = 0;  // Kind::StringNumber: the program's string of that number (+ LanguageOffset)
    core::WebSite site = core::WebSite::Maker;  // Kind::WebSite: the site's address
};

inline ToolTip tipText(const char* text) {
    return {ToolTip::Kind::Text, QString::fromUtf8(text), 0};
}
inline ToolTip tipMakerWebSite() {
    return {ToolTip::Kind::WebSite, {}, 0, core::WebSite::Maker};
}
inline ToolTip tipWebSite(core::WebSite site) {
    return {ToolTip::Kind::WebSite, {}, 0, site};
}
inline ToolTip tipString(int number) {
    return {ToolTip::Kind::StringNumber, {}, number};
}

// A place read from element k when the element is moved; when k comes later in the table, the
// element is moved right after k has been dressed.
struct RelativePlace {
    enum class Form {
        WidthPlusOffset,  // Left: element k's width plus the offset; Top: the row's own
        AfterElement,     // directly right of element k: its Left plus its width, its Top
        // Left: the row's own; Top: the previous element's (index − 1) Top plus element k's
        // height plus the offset (a column of equal gaps measured by one element).
        BelowPreviousByHeightOf,
    };
    Form form = Form::AfterElement;
    int element = 0;  // k
    int offset = 0;
};

inline RelativePlace widthOfElementPlus(int element, int offset) {
    return {RelativePlace::Form::WidthPlusOffset, element, offset};
}
inline RelativePlace afterElement(int element) {
    return {RelativePlace::Form::AfterElement, element, 0};
}
inline RelativePlace belowPreviousByHeightOf(int element, int gap) {
    return {RelativePlace::Form::BelowPreviousByHeightOf, element, gap};
}

// One picture button of the page (an element of ButtonPush, or the settings button).
struct SkinElement {
    int index = 0;  // ButtonPush index; the launch action gives the element its action by it
    QString stem;   // common beginning of the bitmap names; empty: no pictures are set
    Suffixes suffixes;
    QPoint position;  // Left, Top in pixels of the start page
    ToolTip toolTip;
    QString voiceCommand;  // the spoken word; empty: not set
    // The hover picture's whole name, in place of stem + pictureMove; empty: not used.
    QString pictureMoveName = {};
    std::optional<RelativePlace> relativePlace = std::nullopt;  // in place of `position` (no k: `position`)
    // Not moved: the element stays where it stands (element 0 at its design place, a new
    // element where it was created).
    bool keepsPlace = false;
};

// The edition set-up value a pack rule tests.
enum class PackVariable {
    PackNumber,
    PackSorbenne,
    PackDresk,
    PackNimbrel,
    PackSablewick,
    PackZephiran,
    PackMirelund
};

enum class RuleStep {
    WhileDressing,  // set-up: right after the element's tool tip
    AfterVisible,   // final: after every element has been made visible, in the order listed
};

// EndMember: a final step after which the member does nothing more (the rules listed after
// it do not run).
enum class RuleAction { Disable, Enable, Hide, Show, Move, EndMember };

// What a rule asks of design mode.
enum class DesignCondition { Any, On, Off };

// A pack value a rule asks for.
struct PackCondition {
    PackVariable variable = PackVariable::PackNumber;
    qint32 value = 0;
};

// One rule on one element: when its conditions hold (a pack value, design mode, both or
// none), at the step, the action.
struct PackRule {
    std::optional<PackCondition> pack;  // none: any pack
    DesignCondition design = DesignCondition::Any;
    RuleStep step = RuleStep::AfterVisible;
    RuleAction action = RuleAction::Hide;
    int index = 0;
    QPoint position;  // RuleAction::Move
};

// A background chosen by a pack code: the name of the listed value, an empty name (an
// empty picture) for any other.
struct BackgroundByPack {
    PackVariable variable = PackVariable::PackNumber;
    std::vector<std::pair<qint32, QString>> names;
};

// The workbook picture box PictureVelmora (auto-sized to its picture) and its picture timer
// Timer1, set by the member's last step.
struct WorkbookStep {
    bool visible = false;
    QPoint position;
    bool timerEnabled = false;
    std::optional<int> timerInterval;  // milliseconds; none: kept
};

struct StartPageSkin {
    QString name;                               // the skin's name, e.g. "setPicturesToControlsCorvelle"
    QString background;                         // bitmap of the page's background
    std::optional<BackgroundByPack> backgroundByPack;  // in place of `background`
    // The background goes on PictureBackground whatever "OptionBlackBack" says, so the window's
    // own picture stays empty.
    bool backgroundOnPictureBackground = false;
    // The window's size, in place of its picture's.
    std::optional<QSize> windowSize;
    std::vector<SkinElement> elements;          // dressed in this order, each created just before
    std::optional<SkinElement> settingsButton;  // CmdSettings, dressed after the elements
    // CmdSettings takes only its pictures: it keeps its place and tool tip.
    bool settingsButtonPicturesOnly = false;
    bool pixelScaleBeforeShow = false;          // the newer members set ScaleMode 3 before Visible
    std::vector<PackRule> rules;
    // The last step: the logo-animation timer off with an interval of 0, so that a later
    // switch-on never animates the logo on this page.
    bool logoTimerOff = false;
    // After the pack rules (none: PictureVelmora and Timer1 are left as they are).
    std::optional<WorkbookStep> workbook;
    // The member dresses only for this pack value: for any other it changes nothing on the
    // window. Several skins may share one name, each for its own pack value.
    std::optional<PackCondition> dressesOnlyWhen;
};

// The skin of that name (of several, the one whose `dressesOnlyWhen` holds, else the first);
// none for a name no skin has yet.
const StartPageSkin* findStartPageSkin(const QString& name);

}  // namespace startpages
