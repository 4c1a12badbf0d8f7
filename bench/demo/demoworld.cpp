/*
 * Starts the program inside this process, clicks its way to the first book and keeps the result as
 * one shared world. The constructor doesn't throw on a failed step but stores a text in error and
 * stops, so callers look at error before using page, which is then null. The other functions find
 * windows by object name, run the event loop until something holds, and fetch pages or archive
 * entries. All of it belongs on the GUI thread with a QApplication alive.
 */
#include "demo/demoworld.h"

#include <QApplication>
#include <QTest>
#include <thread>

#include "app/programsetup.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveextraction.h"
#include "demo/paintwatch.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"
#include "player/formmain.h"
#include "skins/messageform/formmessage.h"

namespace benchdemo {
namespace {

std::unique_ptr<DemoWorld>& worldSlot() {
    static std::unique_ptr<DemoWorld> w;
    return w;
}

}  // namespace

DemoWorld::DemoWorld() {
    if (!demo.isValid()) {
        error = QStringLiteral("the demo program folder could not be made");
        return;
    }
    // The store and the variables must be in place before ProgramSetup is made and started, so
    // that it finds this world's folders.
    demo.resetSettings(false);
    demo.applyToThisProcess();
    core::appState() = core::AppState();
    // The hook is set before start(), so a box that comes up during the start is answered as well.
    program = std::make_unique<app::ProgramSetup>(Edition, demo.programFolder(), [] {});
    // Boxes (the learner window's stand-in says that it is not built yet) are answered at once.
    program->messageBoxes().setAnswerHook([](skins::FormMessage& box) { box.myButtonsClick(0); });
    if (!program->start()) {
        error = QStringLiteral("the program did not start");
        return;
    }
    auto* startPage = qobject_cast<launcher::FormSelectBook*>(visibleWindow(StartPageName));
    QWidget* book = startPage != nullptr ? startPage->buttonPush(0) : nullptr;
    if (book == nullptr) {
        error = QStringLiteral("the start page is not on show");
        return;
    }
    // The learner window, shown once before the first book, waits for the learner: it is no
    // part of the page turns and sounds measured in this world.
    core::appState().userFormShown = true;
    QTest::mouseClick(book, Qt::LeftButton, {}, book->rect().center());
    // The assignment inside the condition is meant: it stores the window in page and ends the wait
    // once that is not null.
    if (!waitUntil([&] { return (page = qobject_cast<player::FormMain*>(visibleWindow(PageWindowName))); })) {
        error = QStringLiteral("the book did not open");
        return;
    }
    // What the start and the opening wrote grows as old as a learner's files are.
    demo.waitUntilSettled();
}

DemoWorld::~DemoWorld() {
    // Windows are hidden first, then the program goes, and only then is the shared state reset, so
    // the program is torn down with its own state still there. The temporary folders are members
    // and outlive all three steps.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    program.reset();
    core::appState() = core::AppState();
}

DemoWorld& demoWorld() {
    // The slot is filled only after the constructor returns, so code run by the constructor must
    // not call demoWorld(): it would start a second world. A world that failed is kept as well and
    // not tried again.
    if (!worldSlot())
        worldSlot() = std::make_unique<DemoWorld>();
    return *worldSlot();
}

void endDemoWorld() {
    worldSlot().reset();
}

QWidget* visibleWindow(const QString& name) {
    // A hidden window of the same name is passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so it gets at least one look even with a
    // timeout of 0. One slow event handler can carry the wait past the deadline.
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

const coursedata::PageObject* firstObjectOnPage(player::FormMain& page, const QString& pageCode,
                                                coursedata::PageObjectType type) {
    page.setCurrentUnitLessonPartAndPage(pageCode, 0, 0, false);
    // The code shown afterwards tells whether the page was really reached.
    if (page.context().currentPageCode != pageCode)
        return nullptr;
    for (const coursedata::PageObject& o : page.context().document.objects())
        if (o.isType(type))
            return &o;
    return nullptr;
}

QString takeOutOfCourse(const QString& entryName, const QString& fileName) {
    const coursedata::ArchiveSource archive{courseArchiveIndex(), courseArchiveData(), coursedata::ShortIndexLayout,
                                            false, true};
    // Makes the world if there is none yet; the file taken out disappears with the world's folder.
    return coursedata::extractEntry(archive, entryName, demoWorld().dir.filePath(fileName));
}

}  // namespace benchdemo
