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

}  // namespace startpages
