/*
 * Measures one press on the film of the demo page, from just before the click until the film's
 * window is painted or the film plays. The waiting is done in a hook on the movie windows, which
 * runs while the click is still being handled and closes the window again. The result is empty
 * when the page, the film or the awaited moment is missing.
 */
#include "demo/filmchild.h"

#include <QTest>

#include "app/programsetup.h"
#include "coursedata/pageobjects/pageobject.h"
#include "demo/demoprogram.h"
#include "demo/demoworld.h"
#include "demo/paintwatch.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/player/videoview.h"
#include "platform/media/mediamodule.h"
#include "platform/media/mediaplayercontrol.h"
#include "platform/media/mediawarmup.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/window/pagewindowcontrols.h"

namespace benchdemo {
namespace {

const QString FilmPage = QStringLiteral("D0U01L01");
// A plain click opens the older player.
const QString FilmWindowName = QStringLiteral("FormPlayMovieWMP");

// The film's first frame is in its picture and the film has moved on from its start.
bool filmPlays(movies::MoviePlayerWindow& window) {
    // Both signs are needed: a picture alone may stand still, and a position alone says nothing of
    // what is on show.
    QString error;
    platform::MediaModule* media = platform::programMedia(error);
    return media != nullptr && media->showsPicture(window.controls().mediaPlayer1->picture()) &&
           window.player().currentPosition() > 0;
}

}  // namespace

std::optional<double> pressFilm(app::ProgramSetup& program, FilmMoment moment) {
    auto* page = qobject_cast<player::FormMain*>(visibleWindow(PageWindowName));
    const coursedata::PageObject* film =
        page != nullptr ? firstObjectOnPage(*page, FilmPage, coursedata::PageObjectType::Movie) : nullptr;
    if (film == nullptr)
        return std::nullopt;
    // Waits at most waitUntil's default of 20 s, then presses in either case.
    waitUntil([] { return platform::mediaWarmUpFinished(); });
    // The middle of the film's rectangle, moved from page to surface coordinates. A film from 100
    // to 300 across and 50 to 150 down, scrolled down by 20, is pressed at (200, 80).
    const QPoint at = QPoint((film->left + film->right) / 2, (film->top + film->bottom) / 2) -
                      QPoint(page->display().hScrollValue(), page->display().vScrollValue());
    PaintWatch filmPaints(PaintWatch::windowNamed(FilmWindowName));
    std::optional<Clock::time_point> reached;
    Clock::time_point pressed;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr)
            return;
        // The first moment takes the time of the paint itself, the second the time at which
        // polling noticed the film playing. A timeout leaves reached empty.
        if (moment == FilmMoment::WindowShown)
            reached = filmPaints.waitForPaintAfter(pressed);
        else if (waitUntil([&] { return filmPlays(*window); }))
            reached = Clock::now();
        window->myButtonsClick(3);  // close
    });
    // Set right before the click, because the hook reads it during the click.
    pressed = Clock::now();
    QTest::mouseClick(page->controls().pictureMain, Qt::LeftButton, {}, at);
    if (!reached)
        return std::nullopt;
    return std::chrono::duration<double>(*reached - pressed).count();
}

}  // namespace benchdemo
