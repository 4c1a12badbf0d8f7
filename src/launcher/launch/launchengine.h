#pragma once
#include <functional>

#include "contracts/neighbours.h"
#include "launcher/launch/launchaction.h"

namespace core {
class CourseDisc;
class DisplayModes;
class MessageBoxes;
class ProgramExit;
}  // namespace core

namespace coursedata {
class PersianShaper;
}

namespace launcher {

class StartPageControl;

// The services the launch actions call.
struct LaunchServices {
    core::MessageBoxes& messages;
    core::CourseDisc& disc;
    core::DisplayModes& displayModes;
    core::ProgramExit& exit;
    // The windows of the other subsystems (the page window, the learner windows, the help
    // viewers, the launcher's own windows).
    contracts::Neighbours neighbours;
    // The Persian shaping of the start page's typing test (edition 22, design mode): the
    // table's load, which shows what it reports, and the shaper. Either may be missing.
    std::function<void()> loadPersianCharTable;
    const coursedata::PersianShaper* shaper = nullptr;
    // The course's numbered texts ("msg.bin" first, then the program's strings); missing: the
    // program's strings alone.
    std::function<QString(int number)> getMessageText = {};
};

// Runs a launch action's table for a pressed start-page element: a book element fills the
// book layout of the program-wide state, makes sure the course data can be reached, shows
// the learner window once per run where the book says so and opens the page window; a fixed
// element runs its command.
class LaunchEngine {
public:
    LaunchEngine(const LaunchServices& services, StartPageControl& startPage);

    // An index the action does not name does nothing.
    void press(const LaunchAction& action, qint16 index);
    // As press for a book element, with the page window opened at the page code in place of
    // the book's first page.
    void openAtPage(const LaunchAction& action, qint16 index, const QString& pageCode);

    // What the grammar-program element runs; unset, the element only logs.
    void setGrammarProgram(std::function<void()> start) { grammarProgram_ = std::move(start); }

    // A close request of the start page (Alt+F4, the window manager's close): the action's
    // exit command, that of its first fixed element that exits; with none (or no action) the
    // exit question directly.
    void closeRequest(const LaunchAction* action);

    // The exit: "Are you sure you want to exit?" (from the course's numbered texts where the
    // element says so); on OK the resource library is freed, the display mode restored, the
    // start page unloaded and the program ended.
    void exitProgram(bool questionFromMessageTexts = false);

private:
    bool askExitQuestion(bool fromMessageTexts = false);  // True: answered OK
    int checkDisc(DiscCheck check);
    void openBook(const LaunchAction& action, const BookElement& book, const QString& pageCode = {});
    void handOverTo(const startpages::HandOver& handOver);
    void runFixed(const FixedElement& element);
    // The learner window; the learner chosen there becomes the current learner.
    void chooseLearner();

    LaunchServices services_;
    StartPageControl& startPage_;
    std::function<void()> grammarProgram_;
};

}  // namespace launcher
