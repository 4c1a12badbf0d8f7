/*
 * Drives the browser widget with course pages from a temporary folder and web pages from a small
 * server inside the test program. Local pages are there as soon as navigate() returns; web pages
 * load through the engine while events run, so those tests wait for the page's title before they
 * look further. Links go through beforeNavigate, where the host can cancel them, and the server's
 * list of requested paths shows whether a cancelled link was really not fetched. Printing and the
 * sandbox rule for root are checked at the end.
 */
#include "desktop/browser/webbrowser.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QMap>
#include <QPrinter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include "desktop/browser/enginemoduleloader.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

namespace {

using desktop::WebBrowser;

// A web server on 127.0.0.1 that serves fixed pages, one request per connection, and notes
// the paths asked for.
class LocalWebServer {
public:
    // No port is given, so the system picks a free one and address() asks the server for it. One
    // signal may stand for several waiting connections, hence the loop. The socket is the context
    // of its own handler, so the handler goes when the socket does.
    LocalWebServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    void addPage(const QString& path, const QByteArray& html) { pages_[path] = html; }
    QString address(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    const QStringList& requested() const { return requested_; }

private:
    // A request may arrive in pieces, each with its own readyRead. The pieces are gathered per
    // socket until the blank line that ends the headers; before that, nothing is answered.
    void answer(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // The request line reads like "GET /next HTTP/1.1", so the second word is the path. It is
        // copied out before the next line removes the entry that request refers to; request must
        // not be used after that.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        pending_.remove(socket);
        // Unknown paths are noted too, before the 404 is sent.
        requested_ << path;
        const bool known = pages_.contains(path);
        const QByteArray body = known ? pages_.value(path) : QByteArray("<p>No such page</p>");
        socket->write((known ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n") +
                      QByteArray("Content-Type: text/html; charset=utf-8\r\nContent-Length: ") +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes after the bytes still waiting have been sent, so the body is not cut off.
        socket->disconnectFromHost();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer server_;
    QMap<QString, QByteArray> pages_;
    // Holds the unfinished requests; an entry goes once its headers are complete.
    QMap<QTcpSocket*, QByteArray> pending_;
    QStringList requested_;
};

// A page whose whole area is one link, so that a click anywhere on it follows the link.
QByteArray pageWithLink(const char* title, const QString& href, const char* target = "_self") {
    // With no margin and a height of 400 pixels, the link fills the 400 by 300 browser of the
    // test, so the click at (100, 100) is sure to hit it.
    return "<html><head><title>" + QByteArray(title) +
           "</title></head><body style='margin:0'><a href='" + href.toUtf8() + "' target='" + target +
           "' style='display:block;width:100%;height:400px'>" + title + "</a></body></html>";
}

// pageText() hands the text to a callback that may run later, so events are run until it has. The
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
QString pageTextOf(WebBrowser& browser) {
    QString text;
    bool done = false;
    browser.pageText([&](const QString& t) {
        text = t;
        done = true;
    });
    EXPECT_TRUE(testsupport::waitFor([&] { return done; }));
    return text;
}

// The engine's view inside the browser, where a learner's click lands.
QWidget* clickTarget(WebBrowser& browser) {
    // The view is found by its class name, so this file needs no engine header. Mouse events
    // belong to the view's focus proxy when it has one, otherwise to the view. Without a web page
    // there may be no view, and the result is null.
    for (QWidget* child : browser.findChildren<QWidget*>()) {
        if (child->inherits("QWebEngineView"))
            return child->focusProxy() ? child->focusProxy() : child;
    }
    return nullptr;
}

TEST(WebBrowser, ShowsLocalPagesAndReadsARewrittenPageAgain) {
    testsupport::TempWorkspace workspace;
    const QString page = workspace.writeFile(
        QStringLiteral("Temp134~2.htm"), "<html><head><title>Lesson</title></head><body><p>First</p></body></html>");
    WebBrowser browser;
    ASSERT_TRUE(browser.navigate(page));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("First"));
    EXPECT_EQ(browser.title(), QStringLiteral("Lesson"));
    EXPECT_EQ(browser.locationName(), page);
    EXPECT_FALSE(browser.showsWebPage());
    // The page window writes every HTML page to the same temp file.
    workspace.writeFile(QStringLiteral("Temp134~2.htm"), "<html><body><p>Second</p></body></html>");
    // The path is the same as before, so a page kept from the first visit would still show
    // "First".
    ASSERT_TRUE(browser.navigate(page));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("Second"));

    EXPECT_FALSE(browser.navigate(workspace.filePath(QStringLiteral("missing.htm"))));
    // A failed navigation clears the window instead of leaving the previous page up.
    EXPECT_TRUE(browser.toPlainText().isEmpty());
}

TEST(WebBrowser, TellsItsHostBeforeFollowingALink) {
    testsupport::TempWorkspace workspace;
    const QString first = workspace.writeFile(QStringLiteral("a.htm"), "<p><a href=\"b.htm\">b</a></p>");
    workspace.writeFile(QStringLiteral("b.htm"), "<p>Page b</p>");
    WebBrowser browser;
    ASSERT_TRUE(browser.navigate(first));
    QStringList seen;
    bool cancel = true;
    // The second argument is a reference, through which the handler gives its answer while the
    // signal is being sent. The variable cancel is read at each call, so changing it later changes
    // the answer.
    QObject::connect(&browser, &WebBrowser::beforeNavigate, [&](const QString& url, bool& cancelled) {
        seen << url;
        cancelled = cancel;
    });
    browser.anchorClicked(QUrl(QStringLiteral("b.htm")));
    ASSERT_EQ(seen.size(), 1);
    // The host sees the full file address: b.htm has been resolved against the folder of a.htm.
    EXPECT_EQ(seen.front(), QUrl::fromLocalFile(workspace.filePath(QStringLiteral("b.htm"))).toString());
    EXPECT_FALSE(browser.toPlainText().contains(QStringLiteral("Page b")));  // cancelled
    cancel = false;
    browser.anchorClicked(QUrl(QStringLiteral("b.htm")));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("Page b"));
}

// A course page's link to a web address opens the web page in the window, through the browser
// engine; the next course page takes its place again.
TEST(WebBrowser, AWebLinkOfACoursePageOpensInTheWindow) {
    LocalWebServer server;
    server.addPage(QStringLiteral("/"),
                   "<html><head><title>Served page</title></head><body><p>Served text</p></body></html>");
    testsupport::TempWorkspace workspace;
    const QString web = server.address(QStringLiteral("/"));
    const QString lesson = workspace.writeFile(QStringLiteral("Temp134~2.htm"),
                                               "<p><a href=\"" + web.toUtf8() + "\">Online</a> Lesson</p>");
    WebBrowser browser;
    browser.resize(400, 300);
    browser.show();
    ASSERT_TRUE(browser.navigate(lesson));
    QStringList seen;
    // This handler leaves the cancel argument alone, so the link is followed.
    QObject::connect(&browser, &WebBrowser::beforeNavigate, [&](const QString& url, bool&) { seen << url; });

    browser.anchorClicked(QUrl(web));
    EXPECT_EQ(seen, QStringList{web});
    // The served title tells that the engine's page has arrived; the course page has no title of
    // its own.
    ASSERT_TRUE(testsupport::waitFor([&] { return browser.title() == u"Served page"; }))
        << browser.title().toStdString();
    EXPECT_TRUE(browser.showsWebPage());
    EXPECT_EQ(browser.locationName(), web);
    EXPECT_TRUE(pageTextOf(browser).contains(QStringLiteral("Served text")));
    EXPECT_TRUE(browser.toPlainText().isEmpty());  // the course page is gone

    ASSERT_TRUE(browser.navigate(lesson));
    EXPECT_FALSE(browser.showsWebPage());
    EXPECT_EQ(pageTextOf(browser), QStringLiteral("Online Lesson"));
}

// Links the learner clicks on a web page are offered to the host as well, which may keep the
// page where it is; a link meant for a new window opens in the same place.
TEST(WebBrowser, TheLinksOfAWebPageAreOfferedToTheHost) {
    LocalWebServer server;
    server.addPage(QStringLiteral("/"), pageWithLink("Start", QStringLiteral("/next")));
    server.addPage(QStringLiteral("/next"), pageWithLink("Next", QStringLiteral("/third"), "_blank"));
    server.addPage(QStringLiteral("/third"), "<html><head><title>Third</title></head></html>");
    WebBrowser browser;
    browser.resize(400, 300);
    browser.show();
    QStringList seen;
    bool cancel = true;
    QObject::connect(&browser, &WebBrowser::beforeNavigate, [&](const QString& url, bool& cancelled) {
        seen << url;
        cancelled = cancel;
    });
    ASSERT_TRUE(browser.navigate(server.address(QStringLiteral("/"))));
    ASSERT_TRUE(testsupport::waitFor([&] { return browser.title() == u"Start"; }));
    EXPECT_TRUE(seen.isEmpty());  // the host's own navigation is not offered back to it
    // The ASSERT inside leaves just this lambda, not the test; the waits after each click then
    // fail if no click was made.
    const auto click = [&] {
        QWidget* target = clickTarget(browser);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(100, 100));
    };

    click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen, QStringList{server.address(QStringLiteral("/next"))});
    // Gives a navigation that was wrongly let through the time to show, before the title and the
    // server's list are checked.
    testsupport::runEventsFor(300);
    EXPECT_EQ(browser.title(), QStringLiteral("Start"));  // cancelled
    EXPECT_FALSE(server.requested().contains(QStringLiteral("/next")));

    cancel = false;
    click();
    ASSERT_TRUE(testsupport::waitFor([&] { return browser.title() == u"Next"; }));
    EXPECT_EQ(browser.locationName(), server.address(QStringLiteral("/next")));

    click();
    ASSERT_TRUE(testsupport::waitFor([&] { return browser.title() == u"Third"; }));
    // The list holds /next twice, once cancelled and once followed, so the third entry is the
    // first one made by the click on the "_blank" link.
    EXPECT_EQ(seen.mid(2), QStringList{server.address(QStringLiteral("/third"))});
}

TEST(WebBrowser, PrintsTheWebPageShown) {
    LocalWebServer server;
    server.addPage(QStringLiteral("/"), "<html><head><title>Printed</title></head><body><p>Print me</p></body></html>");
    testsupport::TempWorkspace workspace;
    WebBrowser browser;
    browser.resize(400, 300);
    browser.show();
    ASSERT_TRUE(browser.navigate(server.address(QStringLiteral("/"))));
    ASSERT_TRUE(testsupport::waitFor([&] { return browser.title() == u"Printed"; }));
    // Shared because printing goes on after printPage() returns: the engine holds its own
    // reference meanwhile, and a use count of 1 means it has let go.
    auto printer = std::make_shared<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(workspace.filePath(QStringLiteral("web.pdf")));
    browser.printPage(printer);
    // The engine lets go of the printer when it has printed.
    ASSERT_TRUE(testsupport::waitFor([&] { return printer.use_count() == 1; }));
    // Destroys the printer before the file is read, so that nothing of the PDF is still held back
    // by it.
    printer.reset();
    const QByteArray pdf = workspace.readFile(QStringLiteral("web.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Type /Page"));
}

TEST(WebBrowser, TheEngineRunsAsRootOnlyWithItsSandboxOff) {
    // Being root, the sandbox setting and the engine's flags are all passed in as arguments, so
    // the cases need neither a root account nor a changed environment. The flag has to match as a
    // whole word: --no-sandbox counts in second place too, but --no-sandboxing does not.
    struct Case {
        bool root;
        bool disableSandboxSet;
        QByteArray flags;
        bool forbidden;
    };
    const Case cases[] = {
        {false, false, "", false},
        {true, false, "", true},
        {true, true, "", false},
        {true, false, "--no-sandbox", false},
        {true, false, "--disable-gpu --no-sandbox", false},
        {true, false, "--no-sandboxing", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::sandboxForbidsEngine(c.root, c.disableSandboxSet, c.flags), c.forbidden)
            << c.root << c.disableSandboxSet << c.flags.constData();
}

}  // namespace
