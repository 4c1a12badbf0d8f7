#pragma once
#include <QSize>
#include <QString>
#include <memory>

#include "movies/viewers/noticewindows.h"

namespace desktop {
class FlashView;
}
namespace platform {
class FlashFilmSite;
}

namespace movies {

// Why the Flash viewer shows a notice instead of the film.
enum class FlashLack {
    None,         // the film plays
    PlayerFiles,  // the Flash player's files are not beside the program
    Film,         // the film's file does not exist
    Engine,       // the browser engine that runs the player cannot run here
};

// `FormFlashPlayer`: the Flash viewer, a fixed window without minimise and maximise buttons,
// centred, whose film area `ShockwaveFlash1` fills it and follows its size. The film plays in
// the Flash player Ruffle inside a browser engine view (desktop::FlashView), from local files
// only, with no way to any host. Keys reach the window before the film: Esc closes it, and so
// does the film's command "quit" (exactly so written); other commands change nothing. The
// film takes its own clicks, as the Flash control did; a click on the window itself closes
// it, which happens only where no film covers it: where the film cannot play, the area says
// plainly why, with the film's name, and a click on it closes the window.
// Beyond the closing rules above it keeps no logic; the film is the view's.
class FormFlashPlayer : public ClickToCloseWindow {
    Q_OBJECT
public:
    // The size of the film's area: the window's pictures give none.
    static constexpr QSize FilmSize{550, 400};

    // `flashPath` is the film's path as the program builds it (Windows separators allowed).
    explicit FormFlashPlayer(const QString& flashPath, QWidget* parent = nullptr);
    ~FormFlashPlayer() override;

    // `ShockwaveFlash1`: the film's view, or the notice that stands in its place.
    QWidget& shockwaveFlash1() const { return *shockwaveFlash1_; }
    FlashLack lack() const { return lack_; }
    // Why the browser engine cannot run here, with a lack of the engine.
    const QString& engineProblem() const { return engineProblem_; }

    // The notice for a lack; `engineProblem` says why the engine cannot run.
    static QString noticeText(const QString& flashPath, FlashLack lack, const QString& engineProblem = {});

signals:
    // The film sent `command`, whether or not it closes the window.
    void filmCommand(const QString& command);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    FlashLack playFilm(const QString& flashPath);
    void onFilmCommand(const QString& command);

    std::unique_ptr<platform::FlashFilmSite> site_;
    desktop::FlashView* view_ = nullptr;  // a child of the window
    QWidget* shockwaveFlash1_ = nullptr;
    FlashLack lack_ = FlashLack::None;
    QString engineProblem_;
};

}  // namespace movies
