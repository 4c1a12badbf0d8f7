#pragma once
#include <QString>

// The program on the demo course in a process of its own, started as its main starts it.
namespace benchdemo {

enum class ProgramChild {
    StartPage,  // reports once the start page is on the screen, and quits
    OpenBook,   // then presses the first book and reports the time until its page is shown
    // Then press open a window and report the time until it is shown (demo/windowchild.h).
    LearnerWindow,
    DictionaryWindow,
    ProgressReport,
};

// The role named on the command line: "book", "learner", "dictionary", "progress"; any other
// name is the start page.
ProgramChild programChildRole(const char* name);

int runProgramChild(int argc, char** argv, ProgramChild role, const QString& programFolder);

}  // namespace benchdemo
