/*
 * Turns a text into a QUrl and hands it to a replaceable open function. The text is sorted by its
 * form first; one that yields no usable address is logged and answered with false before the open
 * function is reached.
 */
#include "platform/browser/weblinkopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/files/winpath.h"
#include "platform/logging.h"

namespace platform {

WebLinkOpener::WebLinkOpener(OpenUrl open)
    : open_(open ? std::move(open)
                 : OpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })) {
}

bool WebLinkOpener::navigateToUrl(const QString& urlName) const {
    const QUrl url = webLinkUrl(urlName);
    if (!url.isValid() || url.isEmpty()) {
        qCWarning(lcPlatform) << "not a web address:" << urlName;
        return false;
    }
    if (!open_(url)) {
        qCWarning(lcPlatform) << "the desktop could not open" << url;
        return false;
    }
    return true;
}

QUrl webLinkUrl(const QString& urlName) {
    const QString text = urlName.trimmed();
    if (text.isEmpty())
        return {};
    // A scheme of two letters or more: a drive letter ("C:\") is no scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // "mailto:x" matches and is parsed as it stands; "C:\a.htm" has one letter before its colon
    // and goes on to the path test.
    if (scheme.match(text).hasMatch())
        return QUrl(text);
    const QString local = resolvePath(text);
    if (!local.isEmpty() && QFileInfo::exists(local))
        return QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath());
    return QUrl::fromUserInput(text);
}

}  // namespace platform
