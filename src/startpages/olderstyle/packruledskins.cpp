// The start pages of editions 15 and 21 in the named style: all their books are dressed, and
// outside design mode the pack code keeps some of them and, in edition 21, gathers them in one
// column at Left 37.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::olderstyle {
namespace {

using namedstyle::book;

// A final rule on the pack variable's value (listed after the design-mode end).
PackRule byPack(PackVariable variable, qint32 value, RuleAction action, int index, QPoint position = {}) {
    return rule(RuleStep::AfterVisible, action, index, PackCondition{variable, value}, DesignCondition::Any,
                position);
}

// In design mode the member ends: the pack rules listed after this one do not run.
PackRule endInDesignMode() {
    return rule(RuleStep::AfterVisible, RuleAction::EndMember, 0, std::nullopt, DesignCondition::On);
}

// Six books; packs 1, 2 and 3 keep two of them where they stand.
StartPageSkin nimbrel() {
    std::vector<PackRule> rules = {endInDesignMode()};
    const std::pair<qint32, std::vector<int>> hidden[] = {
        {1, {2, 3, 11, 12}},
        {2, {0, 1, 11, 12}},
        {3, {0, 1, 2, 3}},
    };
    for (const auto& [pack, elements] : hidden) {
        for (int index : elements)
            rules.push_back(byPack(PackVariable::PackNimbrel, pack, RuleAction::Hide, index));
    }
    StartPageSkin s = namedstyle::skin(
        "setPicturesToControlsNimbrel",
        {book(0, "Button_1", {37, 232}, "Book1"), book(1, "Button_2", {37, 289}, "Book2"),
         book(2, "Button_3", {37, 346}, "Book3"), book(3, "Button_4", {37, 403}, "Book4")},
        namedstyle::commands({501, 289}, {501, 403}, {501, 460}, {501, 517}), std::move(rules));
    for (SkinElement& e : s.elements) {
        if (e.index == 8)
            e.position = {750, 1};
    }
    s.elements.push_back(book(11, "Button_5", {37, 460}, "Book5"));
    s.elements.push_back(book(12, "Button_6", {37, 517}, "Book6"));
    s.elements.push_back(book(13, "FirstPage_Products", {501, 346}, "Products"));
    return s;
}

// Six level books and two video books; element 0 has no pictures and is always hidden, and
// element 15 stays where it was created until a pack moves it.
StartPageSkin sablewick() {
    std::vector<PackRule> rules = {
        rule(RuleStep::AfterVisible, RuleAction::Hide, 0),
        endInDesignMode(),
    };
    struct PackLayout {
        qint32 pack;
        std::vector<std::pair<int, QPoint>> moved;
        std::vector<int> hidden;
    };
    const PackLayout layouts[] = {
        {100, {{1, {37, 346}}, {2, {37, 403}}, {15, {37, 461}}}, {3, 11, 12, 13, 16}},
        {200, {{3, {37, 289}}, {11, {37, 346}}, {15, {37, 403}}, {16, {37, 461}}}, {1, 2, 12, 13}},
        {300, {{12, {37, 346}}, {13, {37, 403}}, {16, {37, 461}}}, {1, 2, 3, 11, 15}},
    };
    for (const PackLayout& layout : layouts) {
        for (const auto& [index, position] : layout.moved)
            rules.push_back(
                byPack(PackVariable::PackSablewick, layout.pack, RuleAction::Move, index, position));
        for (int index : layout.hidden)
            rules.push_back(byPack(PackVariable::PackSablewick, layout.pack, RuleAction::Hide, index));
    }
    StartPageSkin s = namedstyle::skin(
        "setPicturesToControlsSablewick",
        {element(0, "", suffixes::none(), {229, 66}, tipText("Intro")),
         book(1, "Button_1", {37, 346}, "Starter"), book(2, "Button_2", {37, 403}, "Elementary"),
         book(3, "Button_3", {237, 337}, "Pre-Intermediate")},
        namedstyle::commands({503, 289}, {503, 346}, {503, 461}, {503, 518}), std::move(rules));
    s.elements.push_back(book(11, "Button_10", {237, 420}, "Intermediate"));
    s.elements.push_back(book(12, "Button_12", {237, 500}, "Upper Intermediate"));
    s.elements.push_back(book(13, "Button_13", {237, 560}, "Advanced"));
    s.elements.push_back(book(14, "Button_8", {503, 403}, "Products"));
    SkinElement videoOne = book(15, "Button_14", {}, "Video Book Elementary/Pre-Intermediate");
    videoOne.keepsPlace = true;
    s.elements.push_back(videoOne);
    s.elements.push_back(book(16, "Button_15", {230, 130}, "Video Book - Intermediate/Upper-Intermediate"));
    return s;
}

}  // namespace

const std::vector<StartPageSkin>& packRuledSkins() {
    static const std::vector<StartPageSkin> list = {nimbrel(), sablewick()};
    return list;
}

}  // namespace startpages::olderstyle
