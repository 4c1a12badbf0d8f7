#include "desktop/browser/webbrowser.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "support/tempworkspace.h"

namespace {

using desktop::WebBrowser;

TEST(WebBrowser, ShowsLocalPagesAndReadsARewrittenPageAgain) {
    testsupport::TempWorkspace workspace;
    const QString page =
        workspace.writeFile(QStringLiteral("Temp134~2.htm"), "<html><body><p>First</p></body></html>");
    WebBrowser browser;
    ASSERT_TRUE(browser.navigate(page));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("First"));
    EXPECT_EQ(browser.locationName(), page);
    // The page window writes every HTML page to the same temp file.
    workspace.writeFile(QStringLiteral("Temp134~2.htm"), "<html><body><p>Second</p></body></html>");
    ASSERT_TRUE(browser.navigate(page));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("Second"));

    EXPECT_FALSE(browser.navigate(workspace.filePath(QStringLiteral("missing.htm"))));
    EXPECT_TRUE(browser.toPlainText().isEmpty());
    // Remote pages cannot be shown here, and the page says so.
    EXPECT_FALSE(browser.navigate(QStringLiteral("http://www.example.com/")));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("http://www.example.com/")));
}

TEST(WebBrowser, TellsItsHostBeforeFollowingALink) {
    testsupport::TempWorkspace workspace;
    const QString first = workspace.writeFile(QStringLiteral("a.htm"), "<p><a href=\"b.htm\">b</a></p>");
    workspace.writeFile(QStringLiteral("b.htm"), "<p>Page b</p>");
    WebBrowser browser;
    ASSERT_TRUE(browser.navigate(first));
    QStringList seen;
    bool cancel = true;
    QObject::connect(&browser, &WebBrowser::beforeNavigate, [&](const QString& url, bool& cancelled) {
        seen << url;
        cancelled = cancel;
    });
    browser.anchorClicked(QUrl(QStringLiteral("b.htm")));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.front(), QUrl::fromLocalFile(workspace.filePath(QStringLiteral("b.htm"))).toString());
    EXPECT_FALSE(browser.toPlainText().contains(QStringLiteral("Page b")));  // cancelled
    cancel = false;
    browser.anchorClicked(QUrl(QStringLiteral("b.htm")));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("Page b"));
}

}  // namespace
