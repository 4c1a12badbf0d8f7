#pragma once
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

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
    enum class Kind { None, Text, MakerWebSite, StringNumber };
    Kind kind = Kind::None;
    QString text;    // Kind::Text
    int number = 0;  // Kind::StringNumber: the program's string of that number (+ LanguageOffset)
};

inline ToolTip tipText(const char* text) {
    return {ToolTip::Kind::Text, QString::fromUtf8(text), 0};
}
inline ToolTip tipMakerWebSite() {
    return {ToolTip::Kind::MakerWebSite, {}, 0};
}
inline ToolTip tipString(int number) {
    return {ToolTip::Kind::StringNumber, {}, number};
}

// One picture button of the page (an element of ButtonPush, or the settings button).
struct SkinElement {
    int index = 0;  // ButtonPush index; the launch action gives the element its action by it
    QString stem;   // common beginning of the bitmap names; empty: no pictures are set
    Suffixes suffixes;
    QPoint position;  // Left, Top in pixels of the start page
    ToolTip toolTip;
    QString voiceCommand;  // the spoken word; empty: not set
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
    WhileDressing,  // right after the element's tool tip
    AfterVisible,   // after every element has been made visible, in the order listed
};

enum class RuleAction { Disable, Hide, Move };

// One pack rule on one element: when the pack variable has the value, at the step, the action.
struct PackRule {
    PackVariable variable = PackVariable::PackNumber;
    qint32 value = 0;
    RuleStep step = RuleStep::AfterVisible;
    RuleAction action = RuleAction::Hide;
    int index = 0;
    QPoint position;  // RuleAction::Move
};

struct StartPageSkin {
    QString name;                               // the skin's name, e.g. "setPicturesToControlsCorvelle"
    QString background;                         // bitmap of the page's background
    std::vector<SkinElement> elements;          // dressed in this order, each created just before
    std::optional<SkinElement> settingsButton;  // CmdSettings, dressed after the elements
    bool pixelScaleBeforeShow = false;          // the newer members set ScaleMode 3 before Visible
    std::vector<PackRule> rules;
};

// The skin of that name; none for a name no skin has yet.
const StartPageSkin* findStartPageSkin(const QString& name);

}  // namespace startpages
