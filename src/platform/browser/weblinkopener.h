#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// `InternetNavigator1.NavigateToURL`: hands a web address, or the path of a local page, to the
// desktop's default browser. One opener serves the whole program. The desktop's own opener
// (QDesktopServices::openUrl) is the default; tests hand in their own.
class WebLinkOpener {
public:
    using OpenUrl = std::function<bool(const QUrl&)>;

    explicit WebLinkOpener(OpenUrl open = {});

    // True when the desktop took the address; false for an empty text, an address that is no
    // address, or one the desktop refused.
    bool navigateToUrl(const QString& urlName) const;

private:
    OpenUrl open_;
};

// The address a text names: a text with a scheme ("http:", "mailto:", "file:") as it stands;
// a path of this machine (in the program's "\" form too) through QUrl::fromLocalFile; anything
// else as the desktop would read it typed into a browser ("www.example.com"). Empty for a
// blank text.
QUrl webLinkUrl(const QString& urlName);

}  // namespace platform
