#include "desktop/browser/webbrowser.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include "desktop/logging.h"

namespace desktop {
namespace {

bool isRemote(const QUrl& url) {
    return url.scheme().size() > 1 && !url.isLocalFile();
}

// A path text ("C:\..." is no place here) or URL as a URL.
QUrl toUrl(const QString& address) {
    const QUrl url(address);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(address);
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &WebBrowser::onAnchorClicked);
}

bool WebBrowser::navigate(const QString& address) {
    location_ = address;
    const QUrl url = toUrl(address);
    if (isRemote(url)) {
        qCWarning(lcDesktop) << "The browser cannot show remote pages:" << address;
        setHtml(QStringLiteral("<p>This page cannot be shown here: %1</p>").arg(address.toHtmlEscaped()));
        return false;
    }
    if (!QFileInfo(url.toLocalFile()).isFile()) {
        qCWarning(lcDesktop) << "No page to show at" << address;
        clear();
        return false;
    }
    // The same file may have been rewritten since it was shown: read it again.
    if (source() == url)
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
    return true;
}

void WebBrowser::navigateBlank() {
    location_.clear();
    setSource(QUrl());
    clear();
}

void WebBrowser::printPage(QPagedPaintDevice& device) const {
    document()->print(&device);
}

void WebBrowser::onAnchorClicked(const QUrl& link) {
    const QUrl target = source().isEmpty() ? link : source().resolved(link);
    bool cancel = false;
    emit beforeNavigate(target.toString(), cancel);
    if (cancel)
        return;
    if (link.toString().startsWith(u'#')) {
        scrollToAnchor(link.fragment());
        return;
    }
    if (target.isLocalFile()) {
        navigate(target.toLocalFile());
        if (target.hasFragment())
            scrollToAnchor(target.fragment());
        return;
    }
    navigate(target.toString());
}

}  // namespace desktop
