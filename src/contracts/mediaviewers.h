#pragma once
#include <QString>

namespace contracts {

// The help viewers and the web-link opener.
class MediaViewers {
public:
    virtual ~MediaViewers() = default;
    // The picture help window `FormHelp`, modally, showing the picture set of that name (the
    // hand-over `HelpPictureName`, e.g. "Documnet").
    virtual void showFormHelp(const QString& helpPictureName) = 0;
    // The tutorial help-movie window `FormHelpMovie`, modally.
    virtual void showFormHelpMovie() = 0;
    // `InternetNavigator1.NavigateToURL`: opens the address in the default web browser.
    virtual void navigateToUrl(const QString& url) = 0;
    // The static help picture of the media path dialog `FormHelpMediaPath`, modally.
    virtual void showFormHelpMediaPath() = 0;
};

}  // namespace contracts
