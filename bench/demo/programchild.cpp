/*
 * Plays a learner's presses inside the child process and measures how long the chosen window or
 * film takes to come. The work hangs on the start page's first paint: the handler set in
 * runProgramChild then presses the first book or hands over to measureWindowOpening. A time goes
 * out through reportToParent, a failure through run.fail(), and the handler's closing quit() lets
 * run.exec return the exit code.
 */
#include "demo/programchild.h"

#include <QApplication>
#include <QTest>
#include <cstring>

#include "app/programsetup.h"
#include "core/state/appstate.h"
#include "demo/childprocess.h"
#include "demo/demoprogram.h"
#include "demo/demoworld.h"
#include "demo/filmchild.h"
#include "demo/paintwatch.h"
#include "demo/programrun.h"
#include "demo/windowchild.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"

namespace benchdemo {

std::optional<ProgramChild> programChildNamed(const char* word) {
    const std::pair<const char*, ProgramChild> names[] = {
        {"book", ProgramChild::OpenBook},
        {"learner", ProgramChild::LearnerWindow},
        {"dictionary", ProgramChild::DictionaryWindow},
        {"report", ProgramChild::ProgressReport},
        {"filmwindow", ProgramChild::FilmWindow},
        {"filmplays", ProgramChild::FilmPlays},
    };
    // The match is exact, case included: "book" gives OpenBook, "Book" gives nothing.
    for (const auto& [name, role] : names)
        if (std::strcmp(word, name) == 0)
            return role;
    return std::nullopt;
}

int runProgramChild(int argc, char** argv, ProgramChild role, const QString& programFolder) {
    // Comes before the watches, because a PaintWatch installs itself on the application object
    // that run owns; in reverse order, the watches are also destroyed first.
    ProgramRun run(argc, argv, programFolder, "bench_demo", true);
    app::ProgramSetup& program = run.program();
    PaintWatch startPagePaints(PaintWatch::windowNamed(StartPageName));
    PaintWatch pageWindowPaints(PaintWatch::windowNamed(PageWindowName));
    bool started = false;
    startPagePaints.onPainted = [&] {
        if (started)
            return;
        // Set before the presses: they and the waits run events, in which the start page can be
        // painted again and enter this handler anew.
        started = true;
        if (role == ProgramChild::LearnerWindow || role == ProgramChild::DictionaryWindow ||
            role == ProgramChild::ProgressReport) {
            if (!measureWindowOpening(role))
                run.fail();
            QApplication::quit();
            return;
        }
        auto* startPage = qobject_cast<launcher::FormSelectBook*>(visibleWindow(StartPageName));
        QWidget* book = startPage != nullptr ? startPage->buttonPush(0) : nullptr;
        if (book == nullptr) {
            run.fail();
            QApplication::quit();
            return;
        }
        // The learner window is not built yet: its stand-in's message box, shown once before
        // the first book, is no part of opening a book.
        core::appState().userFormShown = true;
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(book, Qt::LeftButton, {}, book->rect().center());
        // Taken once the click has returned, so a paint pass that began during the click does not
        // count, though the reported time runs from `pressed`.
        const std::optional<Clock::time_point> shown = pageWindowPaints.waitForPaintAfter(Clock::now());
        if (!shown) {
            run.fail();
        } else if (role == ProgramChild::OpenBook) {
            reportToParent(std::chrono::duration<double>(*shown - pressed).count());
        } else {
            const std::optional<double> film = pressFilm(
                program, role == ProgramChild::FilmWindow ? FilmMoment::WindowShown : FilmMoment::FilmPlays);
            if (film)
                reportToParent(*film);
            else
                run.fail();
        }
        QApplication::quit();
    };
    return run.exec("the window measured");
}

}  // namespace benchdemo
