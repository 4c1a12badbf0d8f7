#include "platform/flash/flashfilmsite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "platform/files/winpath.h"

namespace platform {
namespace {

const QString SiteHost = QStringLiteral("film");
const QString PagePath = QStringLiteral("/index.html");
const QString PlayerPrefix = QStringLiteral("/player/");
const QString FilmPrefix = QStringLiteral("/film/");
const QString PlayerScript = QStringLiteral("ruffle.js");

QUrl siteAddress(const QString& path) {
    QUrl address;
    address.setScheme(QString::fromLatin1(FlashFilmScheme));
    address.setHost(SiteHost);
    address.setPath(path, QUrl::DecodedMode);
    return address;
}

QByteArray contentTypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"js")
        return "text/javascript";
    if (suffix == u"wasm")
        return "application/wasm";
    if (suffix == u"swf")
        return "application/x-shockwave-flash";
    return "application/octet-stream";
}

FlashSiteAnswer fileAnswer(const QString& path) {
    FlashSiteAnswer answer;
    answer.kind = FlashSiteAnswer::Kind::File;
    answer.filePath = path;
    answer.contentType = contentTypeOf(path);
    return answer;
}

// The engine's fetch does not read addresses of a scheme of the program's own, and the player
// reads its code and the film with fetch; XMLHttpRequest does read them, so fetch is answered
// through it. The view refuses addresses of any other scheme (and says so).
const char FetchThroughRequests[] = R"(
window.fetch = (input) => new Promise((resolve, reject) => {
  const address = new URL(input instanceof Request ? input.url : String(input), document.baseURI);
  const request = new XMLHttpRequest();
  request.open('GET', address.href);
  request.responseType = 'arraybuffer';
  request.onload = () => resolve(new Response(request.response, {
    status: 200,
    headers: {'Content-Type': request.getResponseHeader('Content-Type') || ''}
  }));
  request.onerror = () => reject(new TypeError('Failed to fetch ' + address.href));
  request.send();
});
)";

const char PlayFilm[] = R"(
const player = window.RufflePlayer.newest().createPlayer();
document.body.appendChild(player);
player.ruffle().load(config);
)";

// What the page lets in (its content security policy): its own two scripts by their hashes,
// the player's scripts and files from the page's scheme, the player's WebAssembly compiled,
// and the player's styles; no other script, no eval (which the player would use for a film's
// script calls), no "javascript:" address, no request to another scheme, no frame, no form.
QByteArray securityPolicy(const QList<QByteArray>& ownScripts) {
    QByteArray scriptSources = QByteArray(FlashFilmScheme) + ": 'wasm-unsafe-eval'";
    for (const QByteArray& script : ownScripts)
        scriptSources +=
            " 'sha256-" + QCryptographicHash::hash(script, QCryptographicHash::Sha256).toBase64() + "'";
    const QByteArray scheme = QByteArray(FlashFilmScheme) + ":";
    return "default-src 'none'; script-src " + scriptSources + "; connect-src " + scheme + "; img-src " +
           scheme + " data: blob:; media-src " + scheme + " data: blob:; font-src " + scheme +
           " data:; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'";
}

// The line the player logs for a film's command it cannot hand to the page: a warning written
// with the console's style marks ("%c") and, after the text, the styles themselves.
const QRegularExpression CommandLogLine(
    QStringLiteral("^%cWARN%c core/src/avm(?:1/fscommand|2/globals/flash/system)\\.rs:\\d+%c "
                   "(?:Unhandled|Unknown) FSCommand: (.*) color: orange; background: #444 "
                   "color: gray; font-style: italic color: inherit$"),
    QRegularExpression::DotMatchesEverythingOption);

}  // namespace

QString flashPlayerFolderIn(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString player = QDir(folder).filePath(QStringLiteral("ruffle"));
        if (QFileInfo(QDir(player).filePath(PlayerScript)).isFile())
            return player;
    }
    return {};
}

QString flashPlayerFolder() {
    return flashPlayerFolderIn(QCoreApplication::libraryPaths());
}

FlashFilmSite::FlashFilmSite(QString playerFolder, QString filmPath)
    : playerFolder_(std::move(playerFolder)), filmPath_(std::move(filmPath)) {
}

QUrl FlashFilmSite::pageAddress() {
    return siteAddress(PagePath);
}

FlashSiteAnswer FlashFilmSite::answer(const QUrl& address) const {
    if (address.scheme() != QLatin1String(FlashFilmScheme) || address.host() != SiteHost)
        return {};
    const QString path = address.path(QUrl::FullyDecoded);
    if (path == PagePath) {
        FlashSiteAnswer answer;
        answer.kind = FlashSiteAnswer::Kind::Page;
        answer.contentType = "text/html; charset=utf-8";
        answer.bytes = page();
        return answer;
    }
    if (path.startsWith(PlayerPrefix)) {
        const QString name = path.mid(PlayerPrefix.size());
        const QString file = QDir(playerFolder_).filePath(name);
        if (!playerFolder_.isEmpty() && isPlainFileName(name) && QFileInfo(file).isFile())
            return fileAnswer(file);
        return {};
    }
    if (path == FilmPrefix + QFileInfo(filmPath_).fileName())
        return fileAnswer(filmPath_);
    return {};
}

std::optional<QString> filmCommandIn(const QString& message) {
    const QRegularExpressionMatch match = CommandLogLine.match(message);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QByteArray FlashFilmSite::page() const {
    const QString playerAddress = siteAddress(PlayerPrefix).toString(QUrl::FullyEncoded);
    const QString filmAddress = siteAddress(FilmPrefix + QFileInfo(filmPath_).fileName()).toString(QUrl::FullyEncoded);
    // The player's own settings (Ruffle's names): where its files are, play at once, none of
    // its own menus, pictures or messages, the film's background round the stage; for the
    // film no script access (no ExternalInterface, no "javascript:" address), no address opened
    // in any window, no socket; the player's warnings logged, which carry the film's commands;
    // and the film paused while the view is hidden (the player would tick it from a worker,
    // which the view does not give pages).
    const QJsonObject config{
        {QStringLiteral("publicPath"), playerAddress},
        {QStringLiteral("polyfills"), false},
        {QStringLiteral("url"), filmAddress},
        {QStringLiteral("autoplay"), QStringLiteral("on")},
        {QStringLiteral("unmuteOverlay"), QStringLiteral("hidden")},
        {QStringLiteral("splashScreen"), false},
        {QStringLiteral("contextMenu"), QStringLiteral("off")},
        {QStringLiteral("letterbox"), QStringLiteral("off")},
        {QStringLiteral("warnOnUnsupportedContent"), false},
        {QStringLiteral("showSwfDownload"), false},
        {QStringLiteral("allowFullscreen"), false},
        {QStringLiteral("allowScriptAccess"), false},
        {QStringLiteral("allowNetworking"), QStringLiteral("none")},
        {QStringLiteral("openUrlMode"), QStringLiteral("deny")},
        {QStringLiteral("socketProxy"), QJsonArray()},
        {QStringLiteral("logLevel"), QStringLiteral("warn")},
        {QStringLiteral("backgroundExecutionMode"), QStringLiteral("none")},
    };
    const QByteArray json = QJsonDocument(config).toJson(QJsonDocument::Compact);
    const QByteArray setUp =
        FetchThroughRequests + QByteArray("const config = ") + json +
        ";\nwindow.RufflePlayer = {config: {publicPath: config.publicPath, polyfills: false}};\n";
    const QByteArray play = PlayFilm;
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
           securityPolicy({setUp, play}) +
           "\"><style>"
           "html,body{margin:0;width:100%;height:100%;overflow:hidden;background:#000}"
           "ruffle-player{display:block;width:100%;height:100%}</style><script>" +
           setUp + "</script><script src=\"player/" + PlayerScript.toUtf8() +
           "\"></script></head><body><script>" + play + "</script></body></html>";
}

}  // namespace platform
