/*
 * Shows either a local document drawn by QTextBrowser or a web page in an engine view laid over
 * it. Which of the two is on show is read from the engine view's hidden state, not kept in a flag.
 * Links clicked in the local document arrive through onAnchorClicked and those of the engine view
 * through its hook; both pass through offerLink, where the host may cancel.
 */
#include "desktop/browser/webbrowser.h"

#include <QFileInfo>
#include <QTextDocument>

#include "desktop/browser/enginemoduleloader.h"
#include "desktop/browser/engineview.h"
#include "desktop/logging.h"
#include "desktop/printing/printing.h"

namespace desktop {
namespace {

bool isRemote(const QUrl& url) {
    return url.scheme().size() > 1 && !url.isLocalFile();
}

// A path text ("C:\..." is no place here) or URL as a URL.
QUrl toUrl(const QString& address) {
    const QUrl url(address);
    // A one-letter scheme is a drive letter: "C:\a.htm" goes on to become a local file URL, while
    // an http address is returned as it is.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(address);
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent) {
    // QTextBrowser would otherwise follow a click itself, before the host could be asked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &WebBrowser::onAnchorClicked);
}

WebBrowser::~WebBrowser() {
    // The engine's view goes first, so that nothing it reports reaches a browser half gone.
    if (engine_)
        delete engine_->widget();
}

bool WebBrowser::navigate(const QString& address) {
    // Cleared first, because setSource reads the file through loadResource, which returns nothing
    // while this is set.
    fetchedPage_ = false;
    // Set before anything is tried, so after a failure it names the address that could not be
    // shown.
    location_ = address;
    const QUrl url = toUrl(address);
    if (isRemote(url))
        return showWebPage(url);
    hideWebPage();
    if (!QFileInfo(url.toLocalFile()).isFile()) {
        qCWarning(lcDesktop) << "No page to show at" << address;
        clearLocalPage();
        return false;
    }
    // The same file may have been rewritten since it was shown: read it again.
    if (source() == url)
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
    return true;
}

void WebBrowser::showFetchedPage(const QString& html, const QUrl& address) {
    hideWebPage();
    clearLocalPage();
    // Must be set before setHtml, so that loadResource already refuses the pictures and style
    // sheets the document asks for.
    fetchedPage_ = true;
    location_ = address.toString();
    setHtml(html);
}

QVariant WebBrowser::loadResource(int type, const QUrl& name) {
    if (fetchedPage_)
        return {};
    return QTextBrowser::loadResource(type, name);
}

void WebBrowser::navigateBlank() {
    fetchedPage_ = false;
    location_.clear();
    hideWebPage();
    clearLocalPage();
}

QString WebBrowser::title() const {
    return showsWebPage() ? engine_->pageTitle() : documentTitle();
}

void WebBrowser::pageText(const std::function<void(const QString&)>& result) {
    if (showsWebPage())
        engine_->pageText(result);
    else
        result(toPlainText());
}

bool WebBrowser::showsWebPage() const {
    // isHidden tells only of the view's own state, so a web page still counts as shown while the
    // window around it is not visible.
    return engine_ != nullptr && !engine_->widget()->isHidden();
}

void WebBrowser::printPage(const std::shared_ptr<QPrinter>& printer) {
    if (showsWebPage())
        engine_->printPage(printer);
    else if (Printing* printing = programPrinting())
        printing->printDocument(*document(), *printer);
}

void WebBrowser::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    // The view lies over this widget without a layout, so its size has to be carried along by
    // hand.
    if (engine_)
        engine_->widget()->setGeometry(rect());
}

void WebBrowser::onAnchorClicked(const QUrl& link) {
    // A fetched page is set as plain HTML and leaves source() empty, so its relative links resolve
    // against location_.
    const QUrl base = fetchedPage_ ? QUrl(location_) : source();
    const QUrl target = base.isEmpty() ? link : base.resolved(link);
    if (!offerLink(target))
        return;
    // A bare fragment scrolls within the page on show; navigate would load the page anew.
    if (link.toString().startsWith(u'#')) {
        scrollToAnchor(link.fragment());
        return;
    }
    if (target.isLocalFile()) {
        // toLocalFile drops the fragment, so the anchor is scrolled to separately once the file is
        // loaded.
        navigate(target.toLocalFile());
        if (target.hasFragment())
            scrollToAnchor(target.fragment());
        return;
    }
    navigate(target.toString());
}

bool WebBrowser::offerLink(const QUrl& target) {
    bool cancel = false;
    // The answer is read as soon as the signal returns, so the host's slot must be connected
    // directly, not queued.
    emit beforeNavigate(target.toString(), cancel);
    if (!cancel)
        location_ = target.toString();
    return !cancel;
}

bool WebBrowser::showWebPage(const QUrl& url) {
    QString error;
    // The view is made once and reused. After a failure engine_ stays null, so the next web
    // address tries again.
    if (engine_ == nullptr) {
        if (EngineModule* module = engineModule(&error))
            engine_ = module->createView(this, {[this](const QUrl& link) { return offerLink(link); }});
    }
    clearLocalPage();
    if (engine_ == nullptr) {
        const QString why = QStringLiteral("The browser engine is not available: ") + error;
        setHtml(QStringLiteral("<p>This page cannot be shown here: %1</p><p>%2</p>")
                    .arg(url.toString().toHtmlEscaped(), why.toHtmlEscaped()));
        emit webPageNotShown(
            QStringLiteral("The web page cannot be shown:\r\n%1\r\n%2").arg(url.toString(), why));
        return false;
    }
    QWidget* view = engine_->widget();
    view->setGeometry(rect());
    view->show();
    view->raise();
    setFocusProxy(view);  // the keys scroll and fill in the web page
    engine_->loadAddress(url);
    return true;
}

void WebBrowser::hideWebPage() {
    // This also covers a null engine_, which the lines below rely on.
    if (!showsWebPage())
        return;
    engine_->widget()->hide();
    setFocusProxy(nullptr);
    engine_->loadAddress(QUrl(QStringLiteral("about:blank")));
}

void WebBrowser::clearLocalPage() {
    // Empties source() as well as the text, since navigate compares the next file with it and
    // links resolve against it.
    setSource(QUrl());
    clear();
}

}  // namespace desktop
