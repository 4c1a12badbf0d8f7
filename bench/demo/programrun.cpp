/*
 * Carries the program from the application object to its exit code with nobody at the screen. The
 * constructor sets up the splash press and the message box answers before exec starts the program,
 * so both are in place when the first window shows. From then on the event loop drives everything,
 * until a caller's quit() or the timer set in exec ends it.
 */
#include "demo/programrun.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

#include "demo/demoprogram.h"
#include "launcher/splash/formsplash.h"
#include "skins/messageform/formmessage.h"

namespace benchdemo {

namespace {

constexpr int GiveUpMs = 30000;

// Before the application is made, as the program's main does it.
int& preparedAsTheProgram(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Handing argc back lets this run inside the initializer list, so the variable is set before
    // QApplication is constructed.
    return argc;
}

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
        // The buttons argument is the state after the event: left held on the press, none on the
        // release.
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

}  // namespace

ProgramRun::ProgramRun(int& argc, char** argv, const QString& programFolder, const char* who, bool pressSplash)
    : application_(preparedAsTheProgram(argc), argv),
      who_(who),
      splashPressed_(!pressSplash),
      splashPaints_([](const QWidget& widget) { return qobject_cast<launcher::FormSplash*>(widget.window()); }) {
    QApplication::setApplicationName(QStringLiteral("courseplayer"));
    // Otherwise closing the splash while no other window is open could end the run.
    QApplication::setQuitOnLastWindowClosed(false);
    // Its closing opens the way on.
    splashPaints_.onPainted = [this] {
        if (splashPressed_)
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* splash = qobject_cast<launcher::FormSplash*>(window); splash != nullptr && splash->isVisible()) {
                // Set before the click, so a further paint of the splash cannot press it twice.
                splashPressed_ = true;
                clickMiddle(*splash);
                return;
            }
    };
    program_.emplace(Edition, programFolder);
    program_->messageBoxes().setAnswerHook([this](skins::FormMessage& box) {
        std::fprintf(stderr, "%s: a message box was answered: %s\n", who_, qPrintable(box.label1()->text()));
        box.myButtonsClick(0);
    });
}

int ProgramRun::exec(const char* awaited) {
    // Armed before start(), so the time start() takes counts towards the 30 seconds.
    QTimer::singleShot(GiveUpMs, &application_, [this, awaited] {
        std::fprintf(stderr, "%s: %s was not shown\n", who_, awaited);
        fail();
        QApplication::quit();
    });
    if (!program_->start())
        return 1;
    QApplication::exec();
    return result_;
}

}  // namespace benchdemo
