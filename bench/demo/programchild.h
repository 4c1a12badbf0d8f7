#pragma once
#include <QString>
#include <optional>

// The program on the demo course in a process of its own, started as its main starts it.
namespace benchdemo {

// Each presses the splash as soon as it is on the screen, as a learner does, and goes on from
// the start page. (The start itself is measured in bench_start_program.)
enum class ProgramChild {
    OpenBook,  // presses the first book and reports the time until its page is shown
    // Then press open a window and report the time until it is shown (demo/windowchild.h).
    LearnerWindow,
    DictionaryWindow,
    ProgressReport,
    // Then, on the book's page with the film, press the film and report the time until its
    // window is shown, or until the film plays.
    FilmWindow,
    FilmPlays,
};

// The role a child's command-line word names ("book", "learner", "dictionary", "report",
// "filmwindow", "filmplays"); nothing for another word.
std::optional<ProgramChild> programChildNamed(const char* word);

int runProgramChild(int argc, char** argv, ProgramChild role, const QString& programFolder);

}  // namespace benchdemo
