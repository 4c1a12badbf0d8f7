#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Flash films play in Ruffle, the open-source Flash player built for web pages, inside a view of
// the browser engine. The engine's page reads everything it needs, the player's files and the
// film, from one address of a scheme of the program's own; this file decides what each address
// of that scheme gives, so that the page reads local files only: the player's files beside the
// program and the one film it was opened for. A film is content from outside: the player gives
// it no access to the page's scripts, opens no address it names, and the page's own policy lets
// no script in but its own and the player's. The film's commands (fscommand), which the player
// hands only to a page that gives films script access, reach the host as the player's log
// lines instead (filmCommandIn).
namespace platform {

// The scheme of the film's page. The browser engine refuses every address of another scheme.
inline constexpr char FlashFilmScheme[] = "flashfilm";

// The folder that holds the player's files (its script "ruffle.js" and what that loads): the
// folder "ruffle" in the first of `folders` that has one with that script; empty when none
// has. The program looks in its library paths, the first of which is its own folder.
QString flashPlayerFolderIn(const QStringList& folders);
QString flashPlayerFolder();

// What an address of the film's page gives.
struct FlashSiteAnswer {
    enum class Kind {
        Refused,  // nothing: not an address of the page, or a file it may not read
        Page,     // `bytes`: the page itself
        File,     // the file at `filePath`: one of the player's files, or the film
    };
    Kind kind = Kind::Refused;
    QByteArray contentType;
    QByteArray bytes;
    QString filePath;
};

// The command of a film's fscommand when `message` is the line the player logs for it (the
// player, with no script access to give the command to, logs it as a warning); nothing for
// any other message. The command comes as the film sent it; the player logs no arguments.
std::optional<QString> filmCommandIn(const QString& message);

// The page that plays one film with the player of one folder.
class FlashFilmSite {
public:
    // `filmPath` is the film's file on this machine.
    FlashFilmSite(QString playerFolder, QString filmPath);

    // The address the view loads: the page.
    static QUrl pageAddress();

    FlashSiteAnswer answer(const QUrl& address) const;

    // The page: the player filling it, playing the film at once and in a loop, its own menu,
    // splash and sound overlay off, no script access and no address opened for the film,
    // warnings logged (the film's commands among them), and a content security policy that
    // lets in the page's own scripts and the player's files and nothing else.
    QByteArray page() const;

private:
    QString playerFolder_;
    QString filmPath_;
};

}  // namespace platform
