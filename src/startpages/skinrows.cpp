/*
 * Builds the rows, rules and whole skins of the start-page tables as plain data; no button is
 * touched until the skin engine reads them. The small row builders feed the two skin builders, and
 * a family's table may also call them directly. Element indices are written into the rows, so rows
 * combined in one skin need index ranges that do not overlap. List order matters too, because the
 * engine dresses the elements in that order.
 */
#include "startpages/skinrows.h"

namespace startpages {

SkinElement element(int index, const char* stem, Suffixes s, QPoint position, ToolTip tip,
                    const char* voiceCommand) {
    // Fills the members in declaration order; the hover name, relative place and `keepsPlace` keep
    // their defaults, so a row built here is moved to `position` even when its stem is empty.
    return {index,          QString::fromLatin1(stem),        std::move(s), position,
            std::move(tip), QString::fromLatin1(voiceCommand)};
}

PackRule rule(RuleStep step, RuleAction action, int index, std::optional<PackCondition> pack,
              DesignCondition design, QPoint position) {
    // The order is that of PackRule's members, not of the parameters.
    return {pack, design, step, action, index, position};
}

PackCondition packNumberIs(qint32 pack) {
    return {PackVariable::PackNumber, pack};
}

SkinElement undressed(int index) {
    SkinElement e;
    e.index = index;
    // Without this the engine would move the button to the default position (0, 0).
    e.keepsPlace = true;
    return e;
}

std::vector<SkinElement> headerStrip(int first) {
    return {
        element(first, "FirstPage_min_button", suffixes::header(), {750, 0}, tipText("Min")),
        element(first + 1, "FirstPage_Exit_button", suffixes::header(), {770, 0}, tipText("Exit")),
        element(first + 2, "FirstPage_selectuser", suffixes::command(), {77, 0}, tipText("Select User")),
    };
}

namespace namedstyle {

SkinElement book(int index, const char* stem, QPoint position, const char* tip) {
    return element(index, stem, suffixes::book(), position, tipText(tip));
}

std::vector<SkinElement> commands(QPoint about, QPoint help, QPoint webSite, QPoint exit) {
    return {
        element(4, "FirstPage_About", suffixes::command(), about, tipText("About")),
        element(5, "FirstPage_Help", suffixes::command(), help, tipText("Help")),
        element(6, "FirstPage_WWW", suffixes::command(), webSite, tipMakerWebSite()),
        element(7, "FirstPage_EXIT", suffixes::command(), exit, tipText("Exit")),
    };
}

// The command row and header are moved in behind the books. With books 0 to 3 and `commands()`
// giving 4 to 7, the header at 8 makes the indices run from 0 to 10.
StartPageSkin skin(const char* name, std::vector<SkinElement> books, std::vector<SkinElement> commandRow,
                   std::vector<PackRule> rules) {
    StartPageSkin named;
    named.name = QString::fromLatin1(name);
    named.background = QStringLiteral("FirstPage_Background");
    named.elements = std::move(books);
    std::vector<SkinElement> headerRow = headerStrip(8);
    for (std::vector<SkinElement>* part : {&commandRow, &headerRow}) {
        for (SkinElement& e : *part)
            named.elements.push_back(std::move(e));
    }
    named.rules = std::move(rules);
    return named;
}

PackRule packRule(qint32 pack, RuleStep step, RuleAction action, int index, QPoint position) {
    return rule(step, action, index, packNumberIs(pack), DesignCondition::Any, position);
}

}  // namespace namedstyle

namespace newerlayout {

// `tips.books[n]` belongs to element n, so the introduction's tip comes first.
StartPageSkin skin(const char* name, const Tips& tips) {
    StartPageSkin skin;
    skin.name = QString::fromLatin1(name);
    skin.background = QStringLiteral("FirstPage_Background");
    skin.elements = {
        element(0, "FirstPage_Intro", suffixes::book(), {62, 59}, tipText(tips.books[0])),
        element(1, "FirstPage_Book1", suffixes::bookWithDisable(), {62, 194}, tipText(tips.books[1])),
        element(2, "FirstPage_Book2", suffixes::bookWithDisable(), {62, 332}, tipText(tips.books[2])),
        element(3, "FirstPage_Book3", suffixes::bookWithDisable(), {62, 473}, tipText(tips.books[3])),
        element(4, "FirstPage_About", suffixes::command(), {847, 194}, tipText(tips.about)),
        element(5, "FirstPage_Help", suffixes::command(), {847, 59}, tipText("Help")),
        element(6, "FirstPage_WWW", suffixes::command(), {847, 473}, tipMakerWebSite()),
        // The products element wears the exit stem's pictures.
        element(7, "FirstPage_EXIT", suffixes::command(), {847, 332}, tipText("Products")),
        element(8, "FormSelectBook_Header_min", suffixes::command(), {957, 0}, tipText("Min")),
        element(9, "FormSelectBook_Header_exit", suffixes::command(), {983, 0}, tipText("Exit")),
        element(10, "FirstPage_selectuser", suffixes::command(), {555, 24}, tipText("Select User")),
        element(11, "FirstPage_calendar", suffixes::command(), {388, 24}, tipText("Calendar")),
    };
    // Index -1 matches no ButtonPush element; the engine reaches this button through
    // `settingsButton()` and never uses the row's index.
    skin.settingsButton =
        element(-1, "FirstPage_Settings", suffixes::command(), {471, 24}, tipText("Settings"));
    skin.pixelScaleBeforeShow = true;
    return skin;
}

// Rows are matched by index, not list position, so this works only once the elements are filled
// in; other rows keep their voice command.
void addVoiceWords(StartPageSkin& skin) {
    for (SkinElement& e : skin.elements) {
        if (e.index == 6)
            e.voiceCommand = QStringLiteral("Web Site");
        else if (e.index == 8)
            e.voiceCommand = QStringLiteral("Minimize");
    }
}

}  // namespace newerlayout

}  // namespace startpages
