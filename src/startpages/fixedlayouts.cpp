#include "startpages/launchaction.h"

namespace startpages {

std::vector<FixedElement> layoutA() {
    using enum FixedCommand;
    return {
        {4, About, {}},          {5, HelpPicture, QStringLiteral("Documnet")},
        {6, WebSite, {}},        {7, Exit, {}},
        {8, Minimize, {}},       {9, Exit, {}},
        {10, SelectLearner, {}},
    };
}

std::vector<FixedElement> layoutB() {
    using enum FixedCommand;
    return {
        {4, About, {}},    {5, HelpMovie, {}}, {6, WebSite, {}},        {7, Products, {}},
        {8, Minimize, {}}, {9, Exit, {}},      {10, SelectLearner, {}}, {11, Nothing, {}},
    };
}

std::vector<FixedElement> layoutBWithHelpPicture() {
    std::vector<FixedElement> layout = layoutB();
    for (FixedElement& e : layout) {
        if (e.button == 5)
            e = {5, FixedCommand::HelpPicture, QStringLiteral("Documnet")};
    }
    return layout;
}

StepOrder olderOrder() {
    using enum BookValue;
    return {{BookCode}, {}};
}

StepOrder newerOrder() {
    using enum BookValue;
    return {{BookCode, FirstUnit, UnitCount, UnitCode, StartUnitCode, Archives, Progress, Extras}, {}};
}

}  // namespace startpages
