#include "startpages/skinrows.h"

namespace startpages {

SkinElement element(int index, const char* stem, Suffixes s, QPoint position, ToolTip tip,
                    const char* voiceCommand) {
    return {index,          QString::fromLatin1(stem),        std::move(s), position,
            std::move(tip), QString::fromLatin1(voiceCommand)};
}

namespace namedstyle {
namespace {

// Minimise, exit and select learner (elements 8 to 10).
std::vector<SkinElement> header() {
    return {
        element(8, "FirstPage_min_button", suffixes::header(), {750, 0}, tipText("Min")),
        element(9, "FirstPage_Exit_button", suffixes::header(), {770, 0}, tipText("Exit")),
        element(10, "FirstPage_selectuser", suffixes::command(), {77, 0}, tipText("Select User")),
    };
}

}  // namespace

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

StartPageSkin skin(const char* name, std::vector<SkinElement> books, std::vector<SkinElement> commandRow,
                   std::vector<PackRule> rules) {
    StartPageSkin named;
    named.name = QString::fromLatin1(name);
    named.background = QStringLiteral("FirstPage_Background");
    named.elements = std::move(books);
    std::vector<SkinElement> headerRow = header();
    for (std::vector<SkinElement>* part : {&commandRow, &headerRow}) {
        for (SkinElement& e : *part)
            named.elements.push_back(std::move(e));
    }
    named.rules = std::move(rules);
    return named;
}

PackRule packRule(qint32 pack, RuleStep step, RuleAction action, int index, QPoint position) {
    return {PackVariable::PackNumber, pack, step, action, index, position};
}

}  // namespace namedstyle

}  // namespace startpages
