#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/flash/flashfilmsite.h"
#include "support/tempworkspace.h"

namespace {

using platform::FlashFilmSite;
using platform::FlashSiteAnswer;
using Kind = FlashSiteAnswer::Kind;

// A player folder beside a course folder, and a secret next to both that the page must not read.
class FlashFilmSiteTest : public ::testing::Test {
protected:
    FlashFilmSiteTest()
        : player(ws.makeFolder(QStringLiteral("program/ruffle"))),
          film(ws.writeFile(QStringLiteral("course/D0/Intro film #1 é.swf"), "FWS")),
          site(player, film) {
        ws.writeFile(QStringLiteral("program/ruffle/ruffle.js"), "js");
        ws.writeFile(QStringLiteral("program/ruffle/core.ruffle.1.js"), "js");
        ws.writeFile(QStringLiteral("program/ruffle/ab12.wasm"), "wasm");
        ws.writeFile(QStringLiteral("program/secret.txt"), "secret");
    }

    FlashSiteAnswer answer(const QString& address) const { return site.answer(QUrl(address)); }

    // The address the page gives for `key` in the player's settings.
    QString pageSetting(const char* key) const {
        const QRegularExpression setting(QStringLiteral("\"%1\":\"([^\"]*)\"").arg(QLatin1String(key)));
        return setting.match(QString::fromUtf8(site.page())).captured(1);
    }

    testsupport::TempWorkspace ws;
    QString player;
    QString film;
    FlashFilmSite site;
};

TEST_F(FlashFilmSiteTest, GivesThePlayersFilesAndTheFilmOnly) {
    struct Row {
        const char* address;
        Kind kind;
        QString filePath;
        QByteArray contentType;
    };
    const Row rows[] = {
        {"flashfilm://film/player/ruffle.js", Kind::File, player + QStringLiteral("/ruffle.js"), "text/javascript"},
        {"flashfilm://film/player/core.ruffle.1.js", Kind::File, player + QStringLiteral("/core.ruffle.1.js"),
         "text/javascript"},
        {"flashfilm://film/player/ab12.wasm", Kind::File, player + QStringLiteral("/ab12.wasm"), "application/wasm"},
        {"flashfilm://film/player/missing.js", Kind::Refused, {}, {}},
        // Out of the player's folder, however written.
        {"flashfilm://film/player/../secret.txt", Kind::Refused, {}, {}},
        {"flashfilm://film/player/%2E%2E%2Fsecret.txt", Kind::Refused, {}, {}},
        {"flashfilm://film/player/", Kind::Refused, {}, {}},
        {"flashfilm://film/player/%2Fetc%2Fpasswd", Kind::Refused, {}, {}},
        // The film under its own name only; nothing else of its folder.
        {"flashfilm://film/film/Intro%20film%20%231%20%C3%A9.swf", Kind::File, film,
         "application/x-shockwave-flash"},
        {"flashfilm://film/film/other.swf", Kind::Refused, {}, {}},
        {"flashfilm://film/film/", Kind::Refused, {}, {}},
        // Another scheme or host gets nothing, even for a path the site knows.
        {"http://film/player/ruffle.js", Kind::Refused, {}, {}},
        {"file:///player/ruffle.js", Kind::Refused, {}, {}},
        {"flashfilm://elsewhere/player/ruffle.js", Kind::Refused, {}, {}},
        {"flashfilm://film/ruffle.js", Kind::Refused, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        const FlashSiteAnswer a = answer(QString::fromUtf8(row.address));
        EXPECT_EQ(a.kind, row.kind);
        EXPECT_EQ(a.filePath, row.filePath);
        EXPECT_EQ(a.contentType, row.contentType);
    }
}

TEST_F(FlashFilmSiteTest, HandsBackTheFilmsCommandsAsSent) {
    struct Row {
        const char* query;
        QString command;
        QString arguments;
    };
    const Row rows[] = {
        {"command=quit&args=", QStringLiteral("quit"), QString()},
        {"command=Quit&args=", QStringLiteral("Quit"), QString()},
        {"command=showmenu&args=false", QStringLiteral("showmenu"), QStringLiteral("false")},
        // What the page's encodeURIComponent makes of spaces, "&", "=" and "+".
        {"command=say%20it&args=a%3Db%26c%2B1", QStringLiteral("say it"), QStringLiteral("a=b&c+1")},
        {"command=%C3%A9t%C3%A9&args=", QStringLiteral("été"), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.query);
        const FlashSiteAnswer a = answer(QStringLiteral("flashfilm://film/command?") + QLatin1String(row.query));
        EXPECT_EQ(a.kind, Kind::Command);
        EXPECT_EQ(a.command, row.command);
        EXPECT_EQ(a.arguments, row.arguments);
    }
}

// The page is served at its address, and the addresses it names for the player and the film
// are ones the site answers with those files.
TEST_F(FlashFilmSiteTest, ThePageNamesAddressesTheSiteAnswers) {
    const FlashSiteAnswer page = site.answer(FlashFilmSite::pageAddress());
    ASSERT_EQ(page.kind, Kind::Page);
    EXPECT_EQ(page.bytes, site.page());
    EXPECT_TRUE(page.contentType.startsWith("text/html"));

    const QUrl playerScript = QUrl(pageSetting("publicPath")).resolved(QUrl(QStringLiteral("ruffle.js")));
    EXPECT_EQ(site.answer(playerScript).filePath, player + QStringLiteral("/ruffle.js"));
    EXPECT_EQ(site.answer(QUrl(pageSetting("url"))).filePath, film);
    EXPECT_EQ(pageSetting("openUrlMode"), QStringLiteral("deny"));
    // The script the page loads, relative to the page's own address.
    const QRegularExpression script(QStringLiteral("<script src=\"([^\"]+)\""));
    const QString src = script.match(QString::fromUtf8(site.page())).captured(1);
    EXPECT_EQ(site.answer(FlashFilmSite::pageAddress().resolved(QUrl(src))).filePath,
              player + QStringLiteral("/ruffle.js"));
}

TEST_F(FlashFilmSiteTest, WithoutAPlayerFolderNoPlayerFileIsGiven) {
    const FlashFilmSite without(QString(), film);
    EXPECT_EQ(without.answer(QUrl(QStringLiteral("flashfilm://film/player/ruffle.js"))).kind, Kind::Refused);
}

TEST(FlashPlayerFolderTest, IsTheFirstRuffleFolderThatHoldsThePlayersScript) {
    testsupport::TempWorkspace ws;
    ws.makeFolder(QStringLiteral("empty/ruffle"));
    ws.writeFile(QStringLiteral("other/ruffle/core.ruffle.1.js"), "js");
    ws.writeFile(QStringLiteral("second/ruffle/ruffle.js"), "js");
    ws.writeFile(QStringLiteral("third/ruffle/ruffle.js"), "js");
    ws.writeFile(QStringLiteral("notafolder/ruffle"), "file");
    const QString root = ws.path() + u'/';
    EXPECT_EQ(platform::flashPlayerFolderIn({root + "none", root + "empty", root + "other", root + "notafolder",
                                             root + "second", root + "third"}),
              root + "second/ruffle");
    EXPECT_EQ(platform::flashPlayerFolderIn({root + "empty", root + "other"}), QString());
    EXPECT_EQ(platform::flashPlayerFolderIn({}), QString());
}

}  // namespace
