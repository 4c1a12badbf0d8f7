// The program's start on the demo course, measured in a process that holds what the program
// holds and no more: it links what the course player links, starts the program as its main
// starts it, and reports to the benchmark once the start page is on the screen. (The benchmark's
// own program carries the benchmark, Qt Test and every feature's test support: started as the
// program, it would count their code in the start's time and memory.)
//   bench_start_program <program folder> pressed|unpressed
//     pressed: the logo splash is pressed as soon as it is on the screen, as a learner does;
//     unpressed: the splash is left to close by itself.
#include <cstring>

#include "demo/childprocess.h"
#include "demo/demoprogram.h"
#include "demo/paintwatch.h"
#include "demo/programrun.h"

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    const bool pressSplash = std::strcmp(argv[2], "unpressed") != 0;
    benchdemo::ProgramRun run(argc, argv, QString::fromLocal8Bit(argv[1]), "bench_start_program", pressSplash);
    benchdemo::PaintWatch startPagePaints(benchdemo::PaintWatch::windowNamed(benchdemo::StartPageName));
    startPagePaints.onPainted = [] {
        benchdemo::reportToParent();
        QApplication::quit();
    };
    return run.exec("the start page");
}
