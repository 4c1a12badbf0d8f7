/*
 * Opens each help viewer as a modal window local to its show method, so the window is gone when
 * the method returns. The movie's file, the flip album's pages and its sound callbacks are settled
 * before the window is built, and services_.shown goes along to each modal call. Web addresses go
 * to opener_ first; a local page it cannot open falls back to a window of the program.
 */
#include "movies/viewers/mediaviewerwindows.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "desktop/windows/execmodal.h"
#include "movies/flip/flippages.h"
#include "movies/viewers/formhelp.h"
#include "movies/viewers/formhelpmovie.h"
#include "movies/viewers/formlocalpage.h"
#include "movies/viewers/helpviewerrules.h"
#include "movies/viewers/noticewindows.h"
#include "platform/files/winpath.h"
#include "platform/media/clipplayer.h"

namespace movies {

// opener_ reads services_.openUrl, not the parameter, which has been moved from by then; services_
// therefore has to stay declared before opener_.
MediaViewerWindows::MediaViewerWindows(MediaViewerServices services)
    : services_(std::move(services)), opener_(services_.openUrl) {
}

void MediaViewerWindows::showFormHelp(const QString& helpPictureName) {
    // FormHelp takes the name by reference and clears it, so it is given this member and not the
    // caller's const text.
    helpPictureName_ = helpPictureName;
    FormHelp window(helpPictureName_);
    window.showModal(services_.shown);
}

void MediaViewerWindows::showFormHelpMovie() {
    const core::AppState& s = core::appState();
    const HelpMovieEdition edition{s.edition.editionId, core::getPackSuffix(s.edition.editionId),
                                   core::currentEditionBehaviour().helpMovie, s.paths.programFolder,
                                   QString()};  // no window names a help movie of its own
    const QString movie = helpMovieFile(edition, [this](const QString& name, qint16 mode) {
        // An empty path stays empty instead of being resolved, so that load() can tell that there
        // is no film to open.
        const QString path = services_.paths.filePath(name, {.courseData = true, .mode = mode});
        return path.isEmpty() ? QString() : platform::resolvePath(path);
    });
    FormHelpMovie window(services_, movie);
    if (window.load())
        window.showModal(services_.shown);
}

// The Windows program ignored every error of the navigation; here a failure is said.
void MediaViewerWindows::navigateToUrl(const QString& url) {
    if (opener_.navigateToUrl(url))
        return;
    // A page of this machine that the desktop has no browser for (the settings dialog's help)
    // is shown by the program itself: the learner wants the page, not where its file lies.
    const QUrl address = platform::webLinkUrl(url);
    if (address.isLocalFile() && QFileInfo(address.toLocalFile()).isFile()) {
        FormLocalPage window(address.toLocalFile());
        desktop::execModal(window, services_.shown);
        return;
    }
    services_.messages.showMessageForm(
        {QStringLiteral("The web address cannot be opened:\r\n") + url, 1, false, 0, QString()});
}

void MediaViewerWindows::showFormHelpMediaPath() {
    FormHelpMediaPath window;
    desktop::execModal(window, services_.shown);
}

void MediaViewerWindows::showFormFlip(const contracts::FlipAlbumRequest& request) {
    FlipAlbumSource source = flipAlbumPages(services_.paths, request);
    const QString sound = core::appState().paths.programFolder + QStringLiteral("flip.wav");
    // Whether the file exists is tested when the sound is asked for, not when the album opens; the
    // lambda holds its own copy of the path.
    source.playTurnSound = [this, sound] {
        if (QFile::exists(platform::resolvePath(sound)))
            services_.clips.playaFile(sound, 0, 0, false);
    };
    source.stopSound = [this] { services_.clips.stop(); };
    FormFlip window(std::move(source));
    desktop::execModal(window, services_.shown);
}

}  // namespace movies
