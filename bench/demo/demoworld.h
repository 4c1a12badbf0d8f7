#pragma once
// The program on the demo course in this process, as a learner leaves it after pressing the
// first book on the start page: the page window open on the book's first page.
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "coursedata/pageobjects/pageobject.h"
#include "demo/demoprogram.h"

class QWidget;

namespace app {
class ProgramSetup;
}
namespace player {
class FormMain;
}

namespace benchdemo {

struct DemoWorld {
    DemoWorld();
    ~DemoWorld();

    DemoProgram demo;
    QTemporaryDir dir;  // for the benchmarks' own files
    std::unique_ptr<app::ProgramSetup> program;
    player::FormMain* page = nullptr;
    QString error;  // why the world could not be made
};

// Made at the first call, kept until endDemoWorld().
DemoWorld& demoWorld();
void endDemoWorld();

// The top-level window of that object name on show; nullptr when there is none.
QWidget* visibleWindow(const QString& name);

// Runs events until `condition` holds, looking every tenth of a millisecond; false after
// `timeoutMs`.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// Shows the page of that code in the page window and gives its first object of that type;
// nullptr when the page or such an object is missing.
const coursedata::PageObject* firstObjectOnPage(player::FormMain& page, const QString& pageCode,
                                                coursedata::PageObjectType type);

// Takes an entry of the demo course's book archive out into the world's folder; its path,
// or "" when it is not there.
QString takeOutOfCourse(const QString& entryName, const QString& fileName);

}  // namespace benchdemo
