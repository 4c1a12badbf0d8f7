// The benchmarks of the program on the demo course, and the program itself when a benchmark
// starts it as a child: bench_demo --child startpage|startpage-unpressed|book|learner|dictionary|
// report|filmwindow|filmplays <program folder>.
#include <QApplication>
#include <cstring>

#include "common/ratiotable.h"
#include "demo/demoworld.h"
#include "demo/programchild.h"
#include "support/privatepulseserver.h"

namespace benchdemo {
extern QString soundServerError;
}

int main(int argc, char** argv) {
    // The program's modules (the media module among them) are in the program folder.
    QCoreApplication::addLibraryPath(QStringLiteral(DEMO_PROGRAM_FOLDER));
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
        const auto role = benchdemo::programChildNamed(argv[2]);
        return role ? benchdemo::runProgramChild(argc, argv, *role, QString::fromLocal8Bit(argv[3])) : 2;
    }
    // The screen the pack's windows are made for, and the media backend the program uses.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG);
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    // Qt connects to the sound server once per process: it is up before anything plays.
    testsupport::PrivatePulseServer soundServer;
    benchdemo::soundServerError = soundServer.start();
    const int result = benchsupport::runBenchmarks(argc, argv);
    benchdemo::endDemoWorld();
    return result;
}
