#pragma once
#include <QString>

// The program on the demo course in a process of its own, started as its main starts it.
namespace benchdemo {

enum class ProgramChild {
    StartPage,  // reports once the start page is on the screen, and quits
    OpenBook,   // then presses the first book and reports the time until its page is shown
    // Then, on the book's page with the film, presses the film and reports the time until its
    // window is shown, or until the film plays.
    FilmWindow,
    FilmPlays,
};

int runProgramChild(int argc, char** argv, ProgramChild role, const QString& programFolder);

}  // namespace benchdemo
