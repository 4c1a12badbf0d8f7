#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// Flash films play in Ruffle, the open-source Flash player built for web pages, inside a view of
// the browser engine. The engine's page reads everything it needs, the player's files and the
// film, from one address of a scheme of the program's own; this file decides what each address
// of that scheme gives, so that the page reads local files only: the player's files beside the
// program and the one film it was opened for. The film's commands (fscommand) come back the
// same way, as requests of a fixed address.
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
        Command,  // the film sent the command `command` with `arguments`; the answer is empty
    };
    Kind kind = Kind::Refused;
    QByteArray contentType;
    QByteArray bytes;
    QString filePath;
    QString command;
    QString arguments;
};

// The page that plays one film with the player of one folder.
class FlashFilmSite {
public:
    // `filmPath` is the film's file on this machine.
    FlashFilmSite(QString playerFolder, QString filmPath);

    // The address the view loads: the page.
    static QUrl pageAddress();

    FlashSiteAnswer answer(const QUrl& address) const;

    // The page: the player filling it, playing the film at once and in a loop, its own menu,
    // splash and sound overlay off, links the film opens refused, and every command the film
    // sends handed back as a request.
    QByteArray page() const;

private:
    QString playerFolder_;
    QString filmPath_;
};

}  // namespace platform
