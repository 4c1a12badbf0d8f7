// The announcement page: the reply's rules and the checks on the page it names, the request,
// and the whole exchange against a local server.
#include "launcher/online/forminternet.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "desktop/browser/webbrowser.h"
#include "launcher/online/boundedfetch.h"
#include "launcherfixture.h"
#include "support/programmodules.h"
#include "support/waiting.h"

using core::appState;

namespace {

// Takes each reply through both steps: parseAnnouncementReply() decides whether a page is asked
// for and how large, then announcementPageUrl() decides whether the named page may be used. A
// reply can pass the first step and be refused by the second.
TEST(AnnouncementReplyTest, FirstLineRulesAndThePagePathRule) {
    // The closing slash matters: page names are placed under /app/, as in /app/News.aspx.
    const QUrl base(QStringLiteral("https://svc.example/app/"));
    struct Row {
        const char* reply;
        bool shows;          // the reply asks for a page
        QSize size;          // when it does
        const char* address; // the page's address; nullptr: the page is refused
    };
    // "True" counts only in this spelling, and just the first line is read, so a "False" on the
    // second changes nothing. An absent or blank fourth field falls back to
    // WebFormPageforApp.aspx. Leading slashes, "..", a scheme, a backslash and a query are
    // refused, while a subfolder such as a/News_1-b.aspx passes. A height of 9999 becomes 999,
    // "6x0" gives 6 and "abc" gives 0. In the address, %20 is a space in front of the product
    // number 33.
    const Row rows[] = {
        {"True,640,480,News.aspx", true, {640, 480}, "https://svc.example/app/News.aspx?PID=%2033"},
        {"true,640,480,News.aspx", false, {}, nullptr},
        {"", false, {}, nullptr},
        {"Tru", false, {}, nullptr},
        {"False,640,480,News.aspx", false, {}, nullptr},
        {"True,640,480", true, {640, 480}, "https://svc.example/app/WebFormPageforApp.aspx?PID=%2033"},
        {"True,640,480,  ,x", true, {640, 480}, "https://svc.example/app/WebFormPageforApp.aspx?PID=%2033"},
        {"True,300,200,a/News_1-b.aspx\r\nFalse\r\nmore", true, {300, 200},
         "https://svc.example/app/a/News_1-b.aspx?PID=%2033"},
        {"True,640,480,//evil.example/x", true, {640, 480}, nullptr},
        {"True,640,480,../x", true, {640, 480}, nullptr},
        {"True,640,480,http://other/x", true, {640, 480}, nullptr},
        {"True,640,480,x\\y", true, {640, 480}, nullptr},
        {"True,640,480,x?y=1", true, {640, 480}, nullptr},
        {"True,999,9999,x", true, {999, 999}, "https://svc.example/app/x?PID=%2033"},
        {"True,6x0,abc,x", true, {6, 0}, "https://svc.example/app/x?PID=%2033"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        const std::optional<launcher::AnnouncementReply> reply = launcher::parseAnnouncementReply(row.reply);
        ASSERT_EQ(reply.has_value(), row.shows);
        if (!reply)
            continue;
        // Checked before the address, because the size is read even when the page is refused.
        EXPECT_EQ(reply->size, row.size);
        const std::optional<QUrl> page = launcher::announcementPageUrl(base, reply->page, 33);
        ASSERT_EQ(page.has_value(), row.address != nullptr);
        if (page) {
            // Compares the encoded bytes, since a decoded form would show %20 as a plain space.
            EXPECT_EQ(page->toEncoded(), QByteArray(row.address));
        }
    }
    // A request for 999x999 on an 800x600 screen is cut to the screen in both directions.
    EXPECT_EQ(launcher::announcementWindowSize({999, 999}, {800, 600}), QSize(800, 600));
}

TEST(AnnouncementRequestTest, EveryValueIsPercentEncoded) {
    launcher::AnnouncementRequest request;
    request.programName = QStringLiteral("106");
    request.fileVersion = QStringLiteral("0.1.0");
    // Chosen values show the 12-hour form without padding of month, day or hour: 16:05:09 on 7
    // March becomes "3/7/2024 4:05:09 PM". The second date, one second past midnight, has to come
    // out with hour 12 and AM.
    request.uniFileDate = QDateTime(QDate(2024, 3, 7), QTime(16, 5, 9));
    request.dllFileDate = QDateTime(QDate(2023, 12, 25), QTime(0, 0, 1));
    EXPECT_EQ(launcher::announcementDateText(request.uniFileDate), QStringLiteral("3/7/2024 4:05:09 PM"));
    // Slash, colon and space inside the dates turn into %2F, %3A and %20, so "4:05:09 PM" is sent
    // as 4%3A05%3A09%20PM.
    EXPECT_EQ(launcher::announcementRequestUrl(QUrl(QStringLiteral("https://svc.example/app/")), request).toEncoded(),
              QByteArray("https://svc.example/app/WebFormShowInetrnetPage.aspx?ProgramName=106&FileVersion=0.1.0"
                         "&UniFileDate=3%2F7%2F2024%204%3A05%3A09%20PM&DllFileDate=12%2F25%2F2023%2012%3A00%3A01%20AM"));
    // Unencoded, this value would end at the ampersand and add a parameter x of its own; encoded,
    // it stays one value as 1%26x%3D2.
    request.programName = QStringLiteral("1&x=2");
    // A null date keeps its parameter name and sends an empty value. The other date was set above,
    // so it is dllFileDate's turn to be read from the request as it stands.
    request.uniFileDate = QDateTime();
    EXPECT_TRUE(launcher::announcementRequestUrl(QUrl(QStringLiteral("https://svc.example/")), request)
                    .toEncoded()
                    .contains("ProgramName=1%26x%3D2&FileVersion=0.1.0&UniFileDate=&DllFileDate="));
}

// A web server on 127.0.0.1 that answers each path as the test says: a whole response, an
// endless one, or none at all.
class LocalServer : public QObject {
public:
    // Whole sends the stored response and closes. Endless sends headers and then goes on with the
    // body until the client leaves. Silent reads the request and keeps the connection open without
    // a word, so the client has to give up by itself.
    enum class Kind { Whole, Endless, Silent };
    // The response is read for Whole alone; the other two kinds leave it empty.
    struct Answer {
        Kind kind = Kind::Whole;
        QByteArray response;  // status line, headers and body
    };

    // Listens on the loopback address at a port the system picks. The server lives in the test's
    // own thread, so it answers only while the event loop runs, as it does inside waitFor().
    LocalServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }
    // Reads the port from the listening server and so is valid once the constructor has run. The
    // /app/ part is the beginning of the keys in answers.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/app/").arg(server_.serverPort()); }
    // Content-Length is computed from the body, so the client can tell a complete reply from one
    // that was cut short.
    static QByteArray ok(const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    std::map<QByteArray, Answer> answers;  // by path
    QList<QByteArray> asked;               // the request targets, in order

private:
    // Treats what one readyRead brings as one request, so the request line has to arrive in a
    // single read. The socket belongs to the QTcpServer and is deleted with it at the latest.
    void answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        // In "GET /app/x?PID=%2033 HTTP/1.1" the second word is the target. value(1) gives an
        // empty array when there is no such word, and that ends in the 404 below.
        const QByteArray target = request.split(' ').value(1);
        // Recorded before the lookup, so targets that get a 404 or no answer are listed too.
        asked << target;
        // The key is the path without its query: "/app/News.aspx?PID=%2033" is looked up as
        // "/app/News.aspx".
        const auto found = answers.find(target.split('?').value(0));
        if (found == answers.end()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const Answer& a = found->second;
        if (a.kind == Kind::Silent)
            return;
        if (a.kind == Kind::Whole) {
            socket->write(a.response);
            // disconnectFromHost() first lets the written bytes go out, so the response isn't cut
            // off by the close.
            socket->disconnectFromHost();
            return;
        }
        // No Content-Length is given, so the body would end only with the connection, which this
        // branch never closes.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
        // The timer is a child of the socket and stops existing with it, so nothing is written to
        // a socket that is gone.
        auto* more = new QTimer(socket);
        QObject::connect(more, &QTimer::timeout, socket, [socket] { socket->write(QByteArray(1024, 'x')); });
        more->start(1);
    }

    QTcpServer server_;
};

class FormInternetTest : public launchertest::LauncherFixture {
protected:
    // The edition, pack and product set here come back in the requests as ProgramName=106 and
    // PID=%2033. The base address points to the local server, so the exchange stays on this
    // machine.
    void SetUp() override {
        LauncherFixture::SetUp();
        testsupport::setEdition(10, 6);
        appState().edition.resourceDllName = QStringLiteral("Relvano1.dll");
        appState().edition.productId = 33;
        settings->setProgramSetting(QStringLiteral("OnlineBaseAddress"), server.base());
    }
    // Sets the time limit before formLoad(), so that it holds for the exchange. The window is on
    // the heap: a caller holds it in a QPointer where it may go away by itself, and deletes it
    // where it stays loaded.
    launcher::FormInternet* load(int timeoutMs = testsupport::PatientWaitMs) {
        auto* window = new launcher::FormInternet({*settings, *paths, [this](const QString& url) { links << url; }});
        window->setTimeoutMs(timeoutMs);
        window->formLoad();
        return window;
    }
    // The marker goes into the HTML as it is, so it has to be plain text. The image points to a
    // local file and not to the server.
    static QByteArray page(const char* marker) {
        return QByteArray("<html><body><p>") + marker + "</p><img src=\"file:///etc/hostname\"></body></html>";
    }

    // A member, so it is already listening when SetUp() asks for its address.
    LocalServer server;
    QStringList links;
};

TEST_F(FormInternetTest, ATrueReplyShowsTheServersPageInAWindowOfItsSize) {
    server.answers["/app/WebFormShowInetrnetPage.aspx"] = {LocalServer::Kind::Whole,
                                                           LocalServer::ok("True,640,480,News.aspx\r\nignored\r\n")};
    server.answers["/app/News.aspx"] = {LocalServer::Kind::Whole, LocalServer::ok(page("Spring courses"))};
    QPointer<launcher::FormInternet> window = load();
    // The test of window first guards against one that was deleted during the wait.
    ASSERT_TRUE(testsupport::waitFor([&] { return window && window->isVisible(); }));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora Online"));
    EXPECT_EQ(window->frameGeometry().size(), QSize(640, 480));
    // Read without another wait: the page has to be in the browser by the time the window becomes
    // visible.
    EXPECT_TRUE(window->webBrowser1().toPlainText().contains(QStringLiteral("Spring courses")));
    EXPECT_EQ(window->webBrowser1().geometry(), window->rect());
    // The reply first and the page second, with nothing else asked of the server; the size is
    // asserted because both entries are read below.
    ASSERT_EQ(server.asked.size(), 2);
    EXPECT_TRUE(server.asked[0].startsWith("/app/WebFormShowInetrnetPage.aspx?ProgramName=106&FileVersion="));
    EXPECT_EQ(server.asked[1], QByteArray("/app/News.aspx?PID=%2033"));

    // A link on the page leaves for the learner's own browser; the window keeps its page.
    bool cancel = false;
    // The slot answers through the reference, so cancel can be read as soon as emit returns.
    // Cancelling keeps the page, and the address goes to the callback that fills links.
    emit window->webBrowser1().beforeNavigate(QStringLiteral("https://svc.example/more"), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(links, QStringList{QStringLiteral("https://svc.example/more")});
    window->close();
}

TEST_F(FormInternetTest, AWindowLargerThanTheScreenIsKeptWithinIt) {
    server.answers["/app/WebFormShowInetrnetPage.aspx"] = {LocalServer::Kind::Whole,
                                                           LocalServer::ok("True,999,999,x")};
    server.answers["/app/x"] = {LocalServer::Kind::Whole, LocalServer::ok(page("x"))};
    QPointer<launcher::FormInternet> window = load();
    ASSERT_TRUE(testsupport::waitFor([&] { return window && window->isVisible(); }));
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // An upper bound and not an exact size, because the screen depends on where the test runs; one
    // larger than 999x999 leaves the window as requested.
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    window->close();
}

TEST_F(FormInternetTest, RepliesThatShowNothing) {
    struct Row {
        const char* what;
        LocalServer::Answer reply;
        LocalServer::Answer page;
        bool unloads;            // else it stays loaded and hidden with an error in its status
        const char* statusStart;
        int timeoutMs;
    };
    // A reply that asks for nothing, or for a page that is refused, counts as completed and
    // unloads the window. Failures leave it loaded: an HTTP error on either request, a timeout,
    // and a reply that exceeds the length limit. The silent server gets 300 ms so that its timeout
    // comes soon; the endless one has the long limit, so that its length and not the time ends it.
    const Row rows[] = {
        {"a false reply", {LocalServer::Kind::Whole, LocalServer::ok("False")}, {}, true, "Response Completed!",
         testsupport::PatientWaitMs},
        {"an empty reply", {LocalServer::Kind::Whole, LocalServer::ok("")}, {}, true, "Response Completed!",
         testsupport::PatientWaitMs},
        {"a hostile page", {LocalServer::Kind::Whole, LocalServer::ok("True,640,480,//evil.example/x")}, {}, true,
         "Response Completed!", testsupport::PatientWaitMs},
        {"a server error",
         {LocalServer::Kind::Whole, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
         {}, false, "Error! 500", testsupport::PatientWaitMs},
        {"a late reply", {LocalServer::Kind::Silent, {}}, {}, false, "Error! ", 300},
        {"an endless reply", {LocalServer::Kind::Endless, {}}, {}, false, "Error! 0: the reply is longer", testsupport::PatientWaitMs},
        {"a failing page", {LocalServer::Kind::Whole, LocalServer::ok("True,640,480,Gone.aspx")},
         {LocalServer::Kind::Whole, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
         false, "Error! 404", testsupport::PatientWaitMs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Answers from the row before, such as Gone.aspx, must not be left to serve this one.
        server.answers.clear();
        server.answers["/app/WebFormShowInetrnetPage.aspx"] = row.reply;
        if (!row.page.response.isEmpty())
            server.answers["/app/Gone.aspx"] = row.page;
        QPointer<launcher::FormInternet> window = load(row.timeoutMs);
        bool unloaded = false;
        // Connecting after load() is early enough, since the server can't answer until the event
        // loop runs in the wait below.
        QObject::connect(window, &launcher::FormInternet::unloaded, [&unloaded] { unloaded = true; });
        // Waits for either ending, so that a wrong one fails at the comparison below and not
        // through a long timeout.
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return unloaded || (window && window->status().startsWith(QLatin1String("Error!"))); }));
        EXPECT_EQ(unloaded, row.unloads);
        if (!row.unloads) {
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->status().startsWith(QLatin1String(row.statusStart))) << window->status().toStdString();
            EXPECT_EQ(window->labelStatus().text(), window->status());
            EXPECT_FALSE(window->isVisible());
            // A window that reported an error doesn't unload, so the test has to delete it.
            delete window;
        }
    }
}

TEST_F(FormInternetTest, DesignModeAsksTheDevelopmentAddress) {
    // Design mode wins over the OnlineBaseAddress that SetUp() stored. The flag is global state
    // and is set back below before the second half.
    appState().modes.designMode = true;
    launcher::FormInternet* window = load();
    EXPECT_EQ(window->onlineBaseAddress(), QUrl(QStringLiteral("https://dev.velmora.example/")));
    delete window;
    appState().modes.designMode = false;
    // An empty setting counts as none, and the built-in public address is used.
    settings->setProgramSetting(QStringLiteral("OnlineBaseAddress"), QString());
    window = load();
    EXPECT_EQ(window->onlineBaseAddress(), QUrl(QStringLiteral("https://online.velmora.example/")));
    delete window;
}

// Qt Network is reached through the online module in the program folder; a module that is
// missing or is another module gives a plain reason instead.
TEST(OnlineModuleTest, AModuleThatIsMissingOrIsNoOnlineModuleGivesItsReason) {
    // The helper gets the loader, a name that doesn't exist and the name of a real module of
    // another kind, and expects a refusal of both.
    testsupport::expectMissingAndOtherModulesRefused(launcher::loadOnlineModule, "cp_no_such_online", "cp_printing",
                                                     "online module");
    QString error;
    // This is the good case: it needs the real online module in its place, and success leaves the
    // error text empty.
    EXPECT_NE(launcher::makeBoundedFetch(1024, 1000, error), nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
}

}  // namespace
