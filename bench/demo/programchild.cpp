#include "demo/programchild.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/programsetup.h"
#include "core/state/appstate.h"
#include "demo/childprocess.h"
#include "demo/demoprogram.h"
#include "demo/demoworld.h"
#include "demo/filmchild.h"
#include "demo/paintwatch.h"
#include "demo/windowchild.h"
#include "launcher/splash/formsplash.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"
#include "skins/messageform/formmessage.h"

namespace benchdemo {
namespace {

constexpr int GiveUpMs = 30000;

// The window a widget is part of, when it is of that kind.
template <typename Window>
Window* windowOf(const QWidget& widget) {
    return qobject_cast<Window*>(widget.window());
}

// A left click in the middle of the window, on whatever widget is there.
void clickMiddle(QWidget& window) {
    const QPoint middle = window.rect().center();
    QWidget* target = window.childAt(middle);
    if (target == nullptr)
        target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, middle));
}

}  // namespace

std::optional<ProgramChild> programChildNamed(const char* word) {
    const std::pair<const char*, ProgramChild> names[] = {
        {"book", ProgramChild::OpenBook},
        {"learner", ProgramChild::LearnerWindow},
        {"dictionary", ProgramChild::DictionaryWindow},
        {"report", ProgramChild::ProgressReport},
        {"filmwindow", ProgramChild::FilmWindow},
        {"filmplays", ProgramChild::FilmPlays},
    };
    for (const auto& [name, role] : names)
        if (std::strcmp(word, name) == 0)
            return role;
    return std::nullopt;
}

int runProgramChild(int argc, char** argv, ProgramChild role, const QString& programFolder) {
    // As the program's main starts it.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("courseplayer"));
    QApplication::setQuitOnLastWindowClosed(false);

    PaintWatch startPagePaints(PaintWatch::windowNamed(StartPageName));
    PaintWatch pageWindowPaints(PaintWatch::windowNamed(PageWindowName));
    // The learner presses the splash once it is on the screen; its closing opens the way on.
    PaintWatch splashPaints([](const QWidget& widget) { return windowOf<launcher::FormSplash>(widget); });
    bool splashPressed = false;
    splashPaints.onPainted = [&] {
        if (splashPressed)
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* splash = qobject_cast<launcher::FormSplash*>(window); splash != nullptr && splash->isVisible()) {
                splashPressed = true;
                clickMiddle(*splash);
                return;
            }
    };
    app::ProgramSetup program(Edition, programFolder);
    // A box would wait for the learner: it is answered at once, and named, for it is no part
    // of what is measured.
    program.messageBoxes().setAnswerHook([](skins::FormMessage& box) {
        std::fprintf(stderr, "bench_demo: a message box was answered: %s\n",
                     qPrintable(box.label1()->text()));
        box.myButtonsClick(0);
    });
    int result = 0;
    bool started = false;
    startPagePaints.onPainted = [&] {
        if (started)
            return;
        started = true;
        if (role == ProgramChild::LearnerWindow || role == ProgramChild::DictionaryWindow ||
            role == ProgramChild::ProgressReport) {
            if (!measureWindowOpening(role))
                result = 1;
            QApplication::quit();
            return;
        }
        auto* startPage = qobject_cast<launcher::FormSelectBook*>(visibleWindow(StartPageName));
        QWidget* book = startPage != nullptr ? startPage->buttonPush(0) : nullptr;
        if (book == nullptr) {
            result = 1;
            QApplication::quit();
            return;
        }
        // The learner window is not built yet: its stand-in's message box, shown once before
        // the first book, is no part of opening a book.
        core::appState().userFormShown = true;
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(book, Qt::LeftButton, {}, book->rect().center());
        const std::optional<Clock::time_point> shown = pageWindowPaints.waitForPaintAfter(Clock::now());
        if (!shown) {
            result = 1;
        } else if (role == ProgramChild::OpenBook) {
            reportToParent(std::chrono::duration<double>(*shown - pressed).count());
        } else {
            const std::optional<double> film = pressFilm(
                program, role == ProgramChild::FilmWindow ? FilmMoment::WindowShown : FilmMoment::FilmPlays);
            if (film)
                reportToParent(*film);
            else
                result = 1;
        }
        QApplication::quit();
    };
    QTimer::singleShot(GiveUpMs, &application, [&] {
        std::fprintf(stderr, "bench_demo: the window measured was not shown\n");
        result = 1;
        QApplication::quit();
    });
    if (!program.start())
        return 1;
    application.exec();
    return result;
}

}  // namespace benchdemo
