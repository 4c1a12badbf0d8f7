/*
 * Shows a Flash film in a browser view, or a notice in its place when something needed is lacking.
 * The constructor tries to start the film first and builds the notice from the reason for failure,
 * so one area widget exists in either case and resizing treats both alike. While the film runs,
 * the view calls back into the window through hooks: page requests are answered by the film's site
 * object, console messages may carry film commands, and keys are offered to the window. Escape or
 * the command "quit" ends the window.
 */
#include "movies/viewers/formflashplayer.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

#include "desktop/browser/enginemoduleloader.h"
#include "desktop/browser/engineview.h"
#include "movies/logging.h"
#include "platform/files/winpath.h"
#include "platform/flash/flashfilmsite.h"
#include "skins/windows/formroutines.h"

namespace movies {
namespace {

// The path may use Windows separators on any platform, so it is split at either slash:
// "Res\Flash\a.swf" gives "a.swf".
QString filmName(const QString& flashPath) {
    return flashPath.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
}

desktop::FlashViewReply replyOf(const platform::FlashSiteAnswer& answer) {
    desktop::FlashViewReply reply;
    // Every kind of answer except a refusal counts as found.
    reply.found = answer.kind != platform::FlashSiteAnswer::Kind::Refused;
    reply.contentType = answer.contentType;
    reply.bytes = answer.bytes;
    reply.filePath = answer.filePath;
    return reply;
}

QLabel* noticeLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: black; color: white; padding: 24px;"));
    // Clicks on the notice close the window as clicks on the window do.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

FormFlashPlayer::FormFlashPlayer(const QString& flashPath, QWidget* parent) : ClickToCloseWindow(parent) {
    setObjectName(QStringLiteral("FormFlashPlayer"));
    setFixedSize(FilmSize);
    // On success playFilm sets the area widget itself; on a lack it leaves it null and the notice
    // fills it. The area is therefore set before the lines below use it, and the engine's problem
    // text is filled in before the notice reads it.
    lack_ = playFilm(flashPath);
    if (lack_ != FlashLack::None)
        shockwaveFlash1_ = noticeLabel(noticeText(flashPath, lack_, engineProblem_), this);
    shockwaveFlash1_->setObjectName(QStringLiteral("ShockwaveFlash1"));
    shockwaveFlash1_->setGeometry(rect());
    skins::centerForm(*this);
}

// Defined here because the header only declares FlashFilmSite, and unique_ptr needs the complete
// type to delete it.
FormFlashPlayer::~FormFlashPlayer() = default;

// The checks run from the player's files to the film to the engine, and the first lack found is
// the one reported. With both the player's files and the film absent, the notice speaks of the
// player only.
FlashLack FormFlashPlayer::playFilm(const QString& flashPath) {
    const QString playerFolder = platform::flashPlayerFolder();
    if (playerFolder.isEmpty()) {
        qCWarning(lcMovies) << "The Flash film" << flashPath
                            << "cannot be played: the Flash player's files (Ruffle) are not in a folder"
                               " \"ruffle\" beside the program (scripts/setup fetches them)";
        return FlashLack::PlayerFiles;
    }
    const QString film = platform::resolvePath(flashPath);
    if (film.isEmpty() || !QFileInfo(film).isFile()) {
        qCWarning(lcMovies) << "The Flash film" << flashPath << "does not exist";
        return FlashLack::Film;
    }
    desktop::EngineModule* engine = desktop::engineModule(&engineProblem_);
    if (engine == nullptr)
        return FlashLack::Engine;

    // The site must exist before the page is loaded, since the answer hook uses it for the
    // requests the view makes. The hooks capture the window itself, so they are valid only during
    // its lifetime.
    site_ = std::make_unique<platform::FlashFilmSite>(playerFolder, film);
    desktop::FlashViewHooks hooks;
    hooks.answer = [this](const QUrl& address) { return replyOf(site_->answer(address)); };
    hooks.consoleMessage = [this](const QString& message) {
        // The film's commands arrive among its console messages; a message without a command is
        // ignored here.
        if (const std::optional<QString> command = platform::filmCommandIn(message))
            onFilmCommand(*command);
    };
    // Escape is the one key taken here, and it ends the window as rejected, whereas "quit" ends it
    // as accepted. For other keys the hook returns false.
    hooks.keyPress = [this](QEvent& event) {
        if (static_cast<QKeyEvent&>(event).key() != Qt::Key_Escape)
            return false;
        reject();
        return true;
    };
    view_ = engine->createFlashView(this, std::move(hooks));
    shockwaveFlash1_ = view_->widget();
    view_->loadPage(platform::FlashFilmSite::pageAddress());
    return FlashLack::None;
}

void FormFlashPlayer::onFilmCommand(const QString& command) {
    // The signal goes out before the window closes, so directly connected listeners hear "quit"
    // first. The comparison is exact: "Quit" is passed on but closes nothing.
    emit filmCommand(command);
    if (command == QStringLiteral("quit"))
        accept();
}

QString FormFlashPlayer::noticeText(const QString& flashPath, FlashLack lack, const QString& engineProblem) {
    QString why;
    switch (lack) {
    case FlashLack::PlayerFiles:
        why = QStringLiteral("Flash films cannot be played on this system:\nthe Flash player (Ruffle) is "
                             "not installed beside the program.");
        break;
    case FlashLack::Engine:
        why = QStringLiteral("Flash films cannot be played on this system:\nthe browser engine that runs "
                             "the Flash player cannot run here");
        // The engine's text ends without a full stop so that the problem can follow: "no library"
        // gives "cannot run here: no library", and an empty problem gives "cannot run here.".
        why += engineProblem.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + engineProblem;
        break;
    case FlashLack::Film: why = QStringLiteral("The Flash film cannot be found."); break;
    case FlashLack::None: break;
    }
    return why + QStringLiteral("\n\n") + filmName(flashPath);
}

void FormFlashPlayer::resizeEvent(QResizeEvent* event) {
    ClickToCloseWindow::resizeEvent(event);
    // The area is null until the constructor has made it, and a resize event before then has
    // nothing to size.
    if (shockwaveFlash1_ != nullptr)
        shockwaveFlash1_->setGeometry(rect());
}

// Keys go to the film (through the window, which sees them first).
void FormFlashPlayer::showEvent(QShowEvent* event) {
    ClickToCloseWindow::showEvent(event);
    // A notice has no view, so the focus is moved only when a film was started.
    if (view_ != nullptr)
        view_->widget()->setFocus();
}

}  // namespace movies
