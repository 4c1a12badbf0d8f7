#pragma once
#include "contracts/mediaviewers.h"
#include "movies/viewers/mediaviewerservices.h"
#include "platform/browser/weblinkopener.h"

namespace movies {

// The help viewers and the program's one web-link opener, behind the contract: the picture
// help, the help movie, the media path dialog's help and `InternetNavigator1.NavigateToURL`.
class MediaViewerWindows : public contracts::MediaViewers {
public:
    explicit MediaViewerWindows(MediaViewerServices services);

    void showFormHelp(const QString& helpPictureName) override;
    void showFormHelpMovie() override;
    // Opens the address in the default browser. A page of this machine that the desktop cannot
    // open is shown in the program's own window (FormLocalPage); any other failure is said in
    // the program's message box.
    void navigateToUrl(const QString& url) override;
    void showFormHelpMediaPath() override;
    // The flip album; the program folder's "flip.wav" turns its pages, silently when missing.
    void showFormFlip(const contracts::FlipAlbumRequest& request) override;

    // Gets each viewer as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }
    // Hands the addresses to `open` in place of the desktop (scripted runs and tests).
    void setUrlOpener(platform::WebLinkOpener::OpenUrl open) {
        opener_ = platform::WebLinkOpener(std::move(open));
    }

private:
    MediaViewerServices services_;
    platform::WebLinkOpener opener_;
    QString helpPictureName_;  // `HelpPictureName`
};

}  // namespace movies
