#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QMap>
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

// The player logs a film's command as a warning, with the console's style marks and, after
// the text, the styles (as the engine hands the line over); only that line is a command.
TEST(FilmCommandTest, IsReadFromThePlayersWarningForIt) {
    const QString styles =
        QStringLiteral(" color: orange; background: #444 color: gray; font-style: italic color: inherit");
    const QString avm1 = QStringLiteral("%cWARN%c core/src/avm1/fscommand.rs:36%c Unhandled FSCommand: ");
    const QString avm2 =
        QStringLiteral("%cWARN%c core/src/avm2/globals/flash/system.rs:31%c Unknown FSCommand: ");
    struct Row {
        QString message;
        std::optional<QString> command;
    };
    const Row rows[] = {
        {avm1 + QStringLiteral("quit") + styles, QStringLiteral("quit")},
        {avm1 + QStringLiteral("Quit") + styles, QStringLiteral("Quit")},
        {avm1 + QStringLiteral("say it: now") + styles, QStringLiteral("say it: now")},
        {avm1 + QStringLiteral("two\nlines") + styles, QStringLiteral("two\nlines")},
        {avm1 + styles, QString()},
        {QStringLiteral("%cWARN%c core/src/avm1/fscommand.rs:120%c Unhandled FSCommand: quit") + styles,
         QStringLiteral("quit")},
        {avm2 + QStringLiteral("quit") + styles, QStringLiteral("quit")},
        // Not the warning of a command: another level, another place, no styles, a film's
        // trace or a URL the film named.
        {QStringLiteral("%cERROR%c core/src/avm1/fscommand.rs:36%c Unhandled FSCommand: quit") + styles, {}},
        {QStringLiteral("%cWARN%c web/src/navigator.rs:207%c Unhandled FSCommand: quit") + styles, {}},
        {avm1 + QStringLiteral("quit"), {}},
        {QStringLiteral("quit"), {}},
        {QStringLiteral("Unhandled FSCommand: quit"), {}},
        {QStringLiteral("%cERROR%c web/src/navigator.rs:171%c Could not parse URL, the corrupt URL was: ") +
             avm1 + QStringLiteral("quit") + styles,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        EXPECT_EQ(platform::filmCommandIn(row.message), row.command);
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
    EXPECT_EQ(pageSetting("allowNetworking"), QStringLiteral("none"));
    EXPECT_TRUE(site.page().contains("\"allowScriptAccess\":false"));
    // The script the page loads, relative to the page's own address.
    const QRegularExpression script(QStringLiteral("<script src=\"([^\"]+)\""));
    const QString src = script.match(QString::fromUtf8(site.page())).captured(1);
    EXPECT_EQ(site.answer(FlashFilmSite::pageAddress().resolved(QUrl(src))).filePath,
              player + QStringLiteral("/ruffle.js"));
}

// The page's policy lets in its own inline scripts, each by its hash, and the player's files
// of the page's scheme; no other script, no eval, no request to another scheme.
TEST_F(FlashFilmSiteTest, ThePageLetsInItsOwnScriptsOnly) {
    const QString page = QString::fromUtf8(site.page());
    const QString policy =
        QRegularExpression(
            QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\">"))
            .match(page)
            .captured(1);
    QMap<QString, QStringList> directives;
    for (const QString& directive : policy.split(u';', Qt::SkipEmptyParts)) {
        QStringList words = directive.split(u' ', Qt::SkipEmptyParts);
        const QString name = words.takeFirst();
        directives[name] = words;
    }
    EXPECT_EQ(directives.value(QStringLiteral("default-src")), QStringList{QStringLiteral("'none'")});
    EXPECT_EQ(directives.value(QStringLiteral("connect-src")), QStringList{QStringLiteral("flashfilm:")});
    const QStringList scripts = directives.value(QStringLiteral("script-src"));
    EXPECT_FALSE(scripts.contains(QStringLiteral("'unsafe-inline'")));
    EXPECT_FALSE(scripts.contains(QStringLiteral("'unsafe-eval'")));
    EXPECT_TRUE(scripts.contains(QStringLiteral("flashfilm:")));

    QStringList hashes;
    const QRegularExpression inlineScript(QStringLiteral("<script>(.*?)</script>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : inlineScript.globalMatch(page)) {
        hashes << QStringLiteral("'sha256-") +
                      QString::fromLatin1(
                          QCryptographicHash::hash(match.captured(1).toUtf8(), QCryptographicHash::Sha256)
                              .toBase64()) +
                      u'\'';
    }
    EXPECT_EQ(hashes.size(), 2);
    for (const QString& hash : hashes)
        EXPECT_TRUE(scripts.contains(hash)) << hash.toStdString();
    // Nothing but those hashes, the scheme and compiling the player's WebAssembly.
    EXPECT_EQ(scripts.size(), hashes.size() + 2) << policy.toStdString();
    EXPECT_TRUE(scripts.contains(QStringLiteral("'wasm-unsafe-eval'")));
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
