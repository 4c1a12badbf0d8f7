#pragma once
#include <QString>

namespace player {

// `InternetNavigator11`: opens a web address in the learner's browser (the partner link).
class WebLinkOpener {
public:
    virtual ~WebLinkOpener() = default;
    // `NavigateToURL`.
    virtual void navigateToUrl(const QString& /*url*/) {}
};

}  // namespace player
