// The newer-style start pages of editions 22 to 27, 29 and 30: the books in a column on the
// left, About, Help, the web site and Products in a column on the right, minimise and exit
// in the header, select learner, calendar and settings in a row at the top. The common
// layout is written once; each member sets its own tool tips, places and rules on top.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::newerstyle {
namespace {

using enum RuleStep;
using enum RuleAction;
using enum DesignCondition;

// The newer layout with the common pack rule: pack 1 has the first two books only.
StartPageSkin commonLayout(const char* name, const newerlayout::Tips& tips) {
    StartPageSkin skin = newerlayout::skin(name, tips);
    skin.rules = {rule(WhileDressing, Disable, 2, packNumberIs(1)),
                  rule(WhileDressing, Disable, 3, packNumberIs(1))};
    return skin;
}

SkinElement& at(StartPageSkin& skin, int index) {
    for (SkinElement& e : skin.elements) {
        if (e.index == index)
            return e;
    }
    return skin.elements.front();  // every member names indexes of its own table
}

void placeAll(StartPageSkin& skin, std::initializer_list<std::pair<int, QPoint>> places) {
    for (const auto& [index, position] : places)
        at(skin, index).position = position;
}

// The settings button at the calendar's place, where no calendar is on show.
void settingsAtCalendar(StartPageSkin& skin) {
    skin.settingsButton->position = {388, 24};
}

void addRules(StartPageSkin& skin, std::initializer_list<PackRule> rules) {
    skin.rules.insert(skin.rules.end(), rules.begin(), rules.end());
}

// Packs 2 and 3 of the editions that read PackNumber: pack 2 without the first two books,
// pack 3 with book 2 alone and the commands in a column under it.
void packTwoAndThree(StartPageSkin& skin) {
    addRules(skin, {
                       rule(AfterVisible, Hide, 0, packNumberIs(2)),
                       rule(AfterVisible, Hide, 1, packNumberIs(2)),
                       rule(AfterVisible, Hide, 0, packNumberIs(3)),
                       rule(AfterVisible, Hide, 2, packNumberIs(3)),
                       rule(AfterVisible, Hide, 3, packNumberIs(3)),
                       rule(AfterVisible, Move, 1, packNumberIs(3), Any, {37, 289}),
                       rule(AfterVisible, Move, 4, packNumberIs(3), Any, {37, 346}),
                       rule(AfterVisible, Move, 5, packNumberIs(3), Any, {37, 403}),
                       rule(AfterVisible, Move, 6, packNumberIs(3), Any, {37, 461}),
                       rule(AfterVisible, Move, 7, packNumberIs(3), Any, {37, 518}),
                   });
}

// Only the pack's own book is enabled, chosen by its pack code (where `design` holds).
void onlyThePacksBook(StartPageSkin& skin, DesignCondition design, PackVariable code,
                      std::initializer_list<std::pair<qint32, int>> books) {
    for (const auto& [value, index] : books)
        skin.rules.push_back(rule(AfterVisible, Disable, index, std::nullopt, design));
    for (const auto& [value, index] : books)
        skin.rules.push_back(rule(AfterVisible, Enable, index, PackCondition{code, value}, design));
}

// Edition 22.
StartPageSkin lunderra() {
    StartPageSkin skin =
        commonLayout("setPicturesToControlsLunderra", {{"Level1", "Level2", "Level3", "Level4"}});
    placeAll(skin, {{0, {80, 196}},
                    {1, {80, 287}},
                    {2, {80, 406}},
                    {3, {80, 496}},
                    {4, {863, 278}},
                    {5, {863, 196}},
                    {6, {863, 406}},
                    {7, {863, 496}},
                    {10, {704, 95}},
                    {11, {230, 95}}});
    skin.settingsButton->position = {471, 95};
    packTwoAndThree(skin);
    return skin;
}

// Edition 23: two books and no calendar; the header buttons show no hover picture.
StartPageSkin wendrel3() {
    StartPageSkin skin =
        commonLayout("setPicturesToControlswendrel3",
                     {{"Grammar for Wendrel", "Vocabulary for Wendrel", "Level3", "Level4"}});
    placeAll(skin, {{0, {63, 194}}, {1, {63, 332}}, {2, {62, 332}}});
    for (int header : {8, 9})
        at(skin, header).suffixes.pictureMove = QString();
    settingsAtCalendar(skin);
    addRules(skin, {rule(AfterVisible, Hide, 3), rule(AfterVisible, Hide, 2), rule(AfterVisible, Hide, 11)});
    return skin;
}

// Edition 24: the background and the one enabled book follow PackZephiran.
StartPageSkin zephiran() {
    StartPageSkin skin =
        commonLayout("setPicturesToControlsZephiran", {{"Level1", "Level2", "Level3", "Level4"}});
    at(skin, 0).suffixes = suffixes::bookWithDisable();
    skin.backgroundByPack = BackgroundByPack{PackVariable::PackZephiran,
                                             {{1000, QStringLiteral("FirstPage_Background")},
                                              {2000, QStringLiteral("FirstPage_Background_Book1")},
                                              {3000, QStringLiteral("FirstPage_Background_Book2")},
                                              {4000, QStringLiteral("FirstPage_Background_Book3")}}};
    onlyThePacksBook(skin, Off, PackVariable::PackZephiran, {{1000, 0}, {2000, 1}, {3000, 2}, {4000, 3}});
    return skin;
}

// Edition 25: no calendar, elements 1 and 2 at one place (the later drawn on top).
StartPageSkin morvane1024() {
    StartPageSkin skin =
        commonLayout("setPicturesToControlsMorvane1024", {{"Level1", "Level2", "Level3", "Level4"}});
    skin.elements.pop_back();  // element 11
    placeAll(skin, {{0, {62, 194}}, {1, {62, 332}}});
    settingsAtCalendar(skin);
    return skin;
}

// Edition 26: a fifth book as element 12; outside design mode only PackMirelund's book is
// enabled.
StartPageSkin mirelund() {
    StartPageSkin skin = commonLayout("SetPicturesToControlsMirelund",
                                      {{"Starter", "Elementary", "Pre-Intermediate", "Intermediate"}});
    at(skin, 0).suffixes = suffixes::bookWithDisable();
    skin.elements.push_back(element(12, "FirstPage_Book4", suffixes::bookWithDisable(), {62, 610},
                                    tipText("Upper-Intermediate")));
    settingsAtCalendar(skin);
    addRules(skin, {rule(AfterVisible, Hide, 11), rule(AfterVisible, EndMember, 0, std::nullopt, On)});
    // In design mode the member ends before these rules.
    onlyThePacksBook(skin, Any, PackVariable::PackMirelund,
                     {{1000, 0}, {2000, 1}, {3000, 2}, {4000, 3}, {5000, 12}});
    return skin;
}

// Edition 27.
StartPageSkin trenmoor() {
    StartPageSkin skin =
        commonLayout("setPicturesToControlsTrenmoor", {{"Level1", "Level2", "Level3", "Level4"}});
    settingsAtCalendar(skin);
    addRules(skin, {rule(AfterVisible, Hide, 11)});
    return skin;
}

// Edition 29: one book on offer; the other books and the commands of the right column
// disabled.
StartPageSkin feldspire() {
    StartPageSkin skin = commonLayout("setPicturesToControlsFeldspire",
                                      {{"Book One", "Book Two", "Book Three", "Book Four"}, "About Us"});
    newerlayout::addVoiceWords(skin);
    addRules(skin, {rule(WhileDressing, Disable, 1), rule(WhileDressing, Disable, 2),
                    rule(WhileDressing, Disable, 3)});
    packTwoAndThree(skin);
    addRules(skin, {rule(AfterVisible, Disable, 4), rule(AfterVisible, Disable, 5),
                    rule(AfterVisible, Disable, 6), rule(AfterVisible, Disable, 7)});
    return skin;
}

// Edition 30: one book on show; the commands of the right column disabled.
StartPageSkin cobrath() {
    StartPageSkin skin = commonLayout("setPicturesToControlsCobrath",
                                      {{"Book One", "Book Two", "Book Three", "Book Four"}, "About Us"});
    newerlayout::addVoiceWords(skin);
    addRules(skin, {
                       rule(WhileDressing, Enable, 0),
                       rule(AfterVisible, Hide, 0, packNumberIs(2)),
                       rule(AfterVisible, Hide, 1, packNumberIs(2)),
                       rule(AfterVisible, Disable, 4),
                       rule(AfterVisible, Disable, 5),
                       rule(AfterVisible, Disable, 6),
                       rule(AfterVisible, Disable, 7),
                       rule(AfterVisible, Enable, 8),
                       rule(AfterVisible, Enable, 9),
                       rule(AfterVisible, Enable, 10),
                       rule(AfterVisible, Hide, 1),
                       rule(AfterVisible, Hide, 2),
                       rule(AfterVisible, Hide, 3),
                   });
    return skin;
}

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> skins = {lunderra(), wendrel3(), zephiran(),  morvane1024(),
                                                     mirelund(), trenmoor(), feldspire(), cobrath()};
    return skins;
}

}  // namespace startpages::newerstyle
