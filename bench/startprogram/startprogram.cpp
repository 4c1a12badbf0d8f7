// The program's start on the demo course, measured in a process that holds what the program
// holds and no more: it links what the course player links, starts the program as its main
// starts it, and reports to the benchmark once the start page is on the screen. (The benchmark's
// own program carries the benchmark, Qt Test and every feature's test support: started as the
// program, it would count their code in the start's time and memory.)
//   bench_start_program <program folder> pressed|unpressed
//     pressed: the logo splash is pressed as soon as it is on the screen, as a learner does;
//     unpressed: the splash is left to close by itself.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

#include "app/programsetup.h"
#include "demo/childprocess.h"
#include "demo/demoprogram.h"
#include "demo/paintwatch.h"
#include "launcher/splash/formsplash.h"
#include "skins/messageform/formmessage.h"

namespace {

constexpr int GiveUpMs = 30000;

// A left click in the middle of the window, on whatever widget is there, as the window system
// delivers it.
void clickMiddle(QWidget& window) {
    const QPoint middle = window.rect().center();
    QWidget* target = window.childAt(middle);
    if (target == nullptr)
        target = &window;
    const QPointF local = target->mapFrom(&window, middle);
    const QPointF global = target->mapToGlobal(local);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    // As the program's main starts it.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("courseplayer"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    bool splashPressed = qstrcmp(argv[2], "unpressed") == 0;

    benchdemo::PaintWatch splashPaints([](const QWidget& widget) {
        return qobject_cast<launcher::FormSplash*>(widget.window()) != nullptr;
    });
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
    benchdemo::PaintWatch startPagePaints(benchdemo::PaintWatch::windowNamed(benchdemo::StartPageName));
    startPagePaints.onPainted = [] {
        benchdemo::reportToParent();
        QApplication::quit();
    };
    app::ProgramSetup program(benchdemo::Edition, programFolder);
    // A box would wait for the learner: it is answered at once, and named, for it is no part of
    // what is measured.
    program.messageBoxes().setAnswerHook([](skins::FormMessage& box) {
        std::fprintf(stderr, "bench_start_program: a message box was answered: %s\n",
                     qPrintable(box.label1()->text()));
        box.myButtonsClick(0);
    });
    int result = 0;
    QTimer::singleShot(GiveUpMs, &application, [&] {
        std::fprintf(stderr, "bench_start_program: the start page was not shown\n");
        result = 1;
        QApplication::quit();
    });
    if (!program.start())
        return 1;
    application.exec();
    return result;
}
