#include "demo/windowchild.h"

#include <QApplication>
#include <QTest>

#include "core/state/appstate.h"
#include "demo/childprocess.h"
#include "demo/demoprogram.h"
#include "demo/demoworld.h"
#include "demo/paintwatch.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"

namespace benchdemo {
namespace {

// The page window's window buttons (`ButtonControl`) that open the windows measured.
constexpr int DictionaryButton = 2;
constexpr int ProgressReportButton = 5;
// After its first page is on the screen, the page window is left this long to finish what it
// does after showing (its page's sounds, the pictures of its buttons), as a learner's eye
// takes that long to find the button.
constexpr int PageSettleMs = 500;

std::function<bool(const QWidget&)> windowNamedOneOf(const QStringList& names) {
    return
        [names](const QWidget& widget) { return widget.isWindow() && names.contains(widget.objectName()); };
}

QStringList windowNames(ProgramChild role) {
    switch (role) {
        case ProgramChild::LearnerWindow: return {QStringLiteral("FormUser")};
        case ProgramChild::DictionaryWindow:
            return {QStringLiteral("FormVelmoraDic"), QStringLiteral("FormDic")};
        case ProgramChild::ProgressReport:
            return {QStringLiteral("FormProgressCheck"), QStringLiteral("FormProgressCheck2")};
        default: return {};
    }
}

skins::Button* windowButton(QWidget& pageWindow, int index) {
    for (auto* button : pageWindow.findChildren<skins::Button*>(QStringLiteral("ButtonControl")))
        if (button->arrayIndex() == index && button->isVisible())
            return button;
    return nullptr;
}

// The first book opened on the start page, its page on the screen and settled; nullptr when it
// did not open.
QWidget* openFirstBook(QWidget& book) {
    PaintWatch pageWindowPaints(PaintWatch::windowNamed(PageWindowName));
    core::appState().userFormShown = true;
    QTest::mouseClick(&book, Qt::LeftButton, {}, book.rect().center());
    if (!pageWindowPaints.waitForPaintAfter(Clock::now()))
        return nullptr;
    const Clock::time_point settled = Clock::now() + std::chrono::milliseconds(PageSettleMs);
    while (Clock::now() < settled)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return visibleWindow(PageWindowName);
}

}  // namespace

bool measureWindowOpening(ProgramChild role) {
    auto* startPage = qobject_cast<launcher::FormSelectBook*>(visibleWindow(StartPageName));
    QWidget* book = startPage != nullptr ? startPage->buttonPush(0) : nullptr;
    if (book == nullptr)
        return false;
    QWidget* pressed = book;
    if (role != ProgramChild::LearnerWindow) {
        const int button = role == ProgramChild::DictionaryWindow ? DictionaryButton : ProgressReportButton;
        QWidget* pageWindow = openFirstBook(*book);
        pressed = pageWindow != nullptr ? windowButton(*pageWindow, button) : nullptr;
        if (pressed == nullptr)
            return false;
    }
    // The windows are modal: the press returns once they close. The time is taken and sent
    // from within, when the window's first paint pass is over.
    PaintWatch windowPaints(windowNamedOneOf(windowNames(role)));
    bool reported = false;
    Clock::time_point pressTime;
    windowPaints.onPainted = [&] {
        if (reported)
            return;
        reported = true;
        reportToParent(std::chrono::duration<double>(Clock::now() - pressTime).count());
        QApplication::quit();
    };
    pressTime = Clock::now();
    QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
    return reported;
}

}  // namespace benchdemo
