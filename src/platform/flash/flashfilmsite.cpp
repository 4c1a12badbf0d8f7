#include "platform/flash/flashfilmsite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include "platform/files/winpath.h"

namespace platform {
namespace {

const QString SiteHost = QStringLiteral("film");
const QString PagePath = QStringLiteral("/index.html");
const QString PlayerPrefix = QStringLiteral("/player/");
const QString FilmPrefix = QStringLiteral("/film/");
const QString CommandPath = QStringLiteral("/command");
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

// Every command the film sends goes back to the program as a request of the command address.
const char PlayFilm[] = R"(
const player = window.RufflePlayer.newest().createPlayer();
document.body.appendChild(player);
player.onFSCommand = (command, args) => {
  const request = new XMLHttpRequest();
  request.open('GET', 'command?command=' + encodeURIComponent(String(command)) +
                     '&args=' + encodeURIComponent(String(args ?? '')));
  request.send();
  return true;
};
player.ruffle().load(config);
)";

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
    if (path == CommandPath) {
        const QUrlQuery query(address);
        FlashSiteAnswer answer;
        answer.kind = FlashSiteAnswer::Kind::Command;
        answer.contentType = "text/plain";
        answer.command = query.queryItemValue(QStringLiteral("command"), QUrl::FullyDecoded);
        answer.arguments = query.queryItemValue(QStringLiteral("args"), QUrl::FullyDecoded);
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

QByteArray FlashFilmSite::page() const {
    const QString playerAddress = siteAddress(PlayerPrefix).toString(QUrl::FullyEncoded);
    const QString filmAddress = siteAddress(FilmPrefix + QFileInfo(filmPath_).fileName()).toString(QUrl::FullyEncoded);
    // The player's own settings (Ruffle's names): where its files are, play at once, none of
    // its own menus, pictures or messages, the film's background round the stage, and no
    // address the film names opened.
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
        {QStringLiteral("openUrlMode"), QStringLiteral("deny")},
        // The film's commands reach the page only with script access.
        {QStringLiteral("allowScriptAccess"), true},
    };
    const QByteArray json = QJsonDocument(config).toJson(QJsonDocument::Compact);
    return QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                             "html,body{margin:0;width:100%;height:100%;overflow:hidden;background:#000}"
                             "ruffle-player{display:block;width:100%;height:100%}</style><script>") +
           FetchThroughRequests + "const config = " + json +
           ";\nwindow.RufflePlayer = {config: {publicPath: config.publicPath, polyfills: false}};\n"
           "</script><script src=\"player/" + PlayerScript.toUtf8() + "\"></script></head><body><script>" +
           PlayFilm + "</script></body></html>";
}

}  // namespace platform
