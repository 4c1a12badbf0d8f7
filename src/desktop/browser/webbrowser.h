#pragma once
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>

class QPrinter;

namespace desktop {

class EngineView;

// The web browser control of the page window: shows course HTML pages and web addresses, and
// tells its host before it follows a link, so that the host can act on the link itself and
// cancel the browser's own navigation.
//
// Local files (the course's pages in the temp folder) are drawn here with the HTML subset of
// QTextDocument, at once and without the browser engine. Web addresses are shown by the
// browser engine (Chromium, see engineview.h) in a view laid over this one; the engine is
// loaded and the view made the first time a web address is shown, so that a run that shows
// none does not pay for it. Where the engine cannot run, the page says so, with the reason,
// navigate returns false, and webPageNotShown hands the host the words for its message box.
class WebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // `Navigate`: a local file path (or file URL) or a web address. A file is read again even
    // when it is the page already shown (the page window rewrites one temp file for every HTML
    // page). False when the page cannot be shown (a missing file, a web address where the
    // engine cannot run); a web page that fails to load shows the engine's error page.
    bool navigate(const QString& address);

    // Empties the view (no page).
    void navigateBlank();

    // Shows a page whose HTML the host fetched and checked itself: drawn here, where no script
    // or plug-in runs, and with nothing else loaded for it (no pictures, no style sheets, from
    // the web or from this machine). `address` is where it came from; links on it are offered
    // through beforeNavigate.
    void showFetchedPage(const QString& html, const QUrl& address);

    // The address shown last, as given to navigate or followed by a link (empty when blank).
    const QString& locationName() const { return location_; }

    // The title of the page shown: a local page's <title>, a web page's once it has loaded.
    QString title() const;

    // The text of the page shown, handed to `result`: at once for a local page, when the
    // engine has it for a web page.
    void pageText(const std::function<void(const QString&)>& result);

    // True while a web address is on show (in the engine's view).
    bool showsWebPage() const;

    // `ExecWB` print: the page shown, onto the given printer (a web page when the engine has
    // rendered it).
    void printPage(const std::shared_ptr<QPrinter>& printer);

    // A free text the host keeps with the control (the online page marks "Ok").
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

signals:
    // `BeforeNavigate2`: raised for every link the learner follows, on a local page or a web
    // page, with the link's full URL (resolved against the page shown). Setting `cancel` keeps
    // the browser where it is.
    void beforeNavigate(const QString& url, bool& cancel);
    // A web address, given to navigate or followed by a link, cannot be shown because the
    // browser engine cannot run here; `message` names the address and why.
    void webPageNotShown(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void onAnchorClicked(const QUrl& link);
    bool offerLink(const QUrl& target);
    bool showWebPage(const QUrl& url);
    // Takes a web page off the screen (and out of the engine, so it stops playing).
    void hideWebPage();
    void clearLocalPage();

    QString location_;
    QString tag_;
    EngineView* engine_ = nullptr;  // made with the first web address; a child widget
    bool fetchedPage_ = false;      // a page from showFetchedPage is shown: load nothing for it
};

}  // namespace desktop
