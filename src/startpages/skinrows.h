#pragma once
#include <vector>

#include "startpages/startpageskin.h"

// The builders the families' skin tables share: the suffix sets, one element, and the named
// style of start page.
namespace startpages {

namespace suffixes {
// Book elements: "_Up", "_Move", "_Down".
inline Suffixes book() {
    return {QStringLiteral("_Up"), QStringLiteral("_Move"), QStringLiteral("_Down"), std::nullopt};
}
// Book elements with a disabled picture.
inline Suffixes bookWithDisable() {
    return {QStringLiteral("_Up"), QStringLiteral("_Move"), QStringLiteral("_Down"),
            QStringLiteral("_Disable")};
}
// Command elements: "_up", "_Move", "_Down".
inline Suffixes command() {
    return {QStringLiteral("_up"), QStringLiteral("_Move"), QStringLiteral("_Down"), std::nullopt};
}
// Header buttons of the named style: no hover picture.
inline Suffixes header() {
    return {QStringLiteral("_Up"), QString(), QStringLiteral("_Down"), std::nullopt};
}
// The three endings given, no disabled picture.
inline Suffixes of(const char* up, const char* move, const char* down) {
    return {QString::fromLatin1(up), QString::fromLatin1(move), QString::fromLatin1(down), std::nullopt};
}
// No picture at all.
inline Suffixes none() {
    return {};
}
}  // namespace suffixes

// One element; an empty voice command is not set.
SkinElement element(int index, const char* stem, Suffixes s, QPoint position, ToolTip tip,
                    const char* voiceCommand = "");

// One rule; with no pack condition it holds for any pack.
PackRule rule(RuleStep step, RuleAction action, int index, std::optional<PackCondition> pack = std::nullopt,
              DesignCondition design = DesignCondition::Any, QPoint position = {});
// A condition on PackNumber.
PackCondition packNumberIs(qint32 pack);

// An element the member loads and leaves as it is: no pictures, no move, no tool tip.
SkinElement undressed(int index);

// Minimise ("FirstPage_min_button" at (750, 0)) and exit ("FirstPage_Exit_button" at (770, 0)),
// both without a hover picture, then select learner ("FirstPage_selectuser" at (77, 0)), from
// element `first` on.
std::vector<SkinElement> headerStrip(int first);

// The named style: every element has a bitmap stem of its own, the background is
// "FirstPage_Background", and minimise, exit and select learner sit in the header.
namespace namedstyle {

// A book element with the book suffixes and a text tool tip.
SkinElement book(int index, const char* stem, QPoint position, const char* tip);
// About, Help, the web site and Exit (elements 4 to 7) at their four places.
std::vector<SkinElement> commands(QPoint about, QPoint help, QPoint webSite, QPoint exit);
// The skin: the books, then the command row, then the header (elements 8 to 10).
StartPageSkin skin(const char* name, std::vector<SkinElement> books, std::vector<SkinElement> commandRow,
                   std::vector<PackRule> rules = {});
// A rule on PackNumber.
PackRule packRule(qint32 pack, RuleStep step, RuleAction action, int index, QPoint position = {});

}  // namespace namedstyle

// The newer layout: the books in a column on the left (2 to 4 with disabled pictures), About,
// Help, the web site and Products in a column on the right, minimise and exit in the header,
// select learner, calendar and the settings button at (471, 24) in a row at the top; the
// elements set to pixels before they show. No rules.
namespace newerlayout {

struct Tips {
    const char* books[4];
    const char* about = "About";
};

StartPageSkin skin(const char* name, const Tips& tips);
// The spoken words "Web Site" (element 6) and "Minimize" (element 8).
void addVoiceWords(StartPageSkin& skin);

}  // namespace newerlayout

}  // namespace startpages
