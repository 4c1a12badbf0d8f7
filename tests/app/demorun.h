#pragma once
// The real program on the demo course the build made: its edition 10, pack 6, started in the
// test process on a program folder of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/programsetup.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "launcher/allpacks/formpopup.h"
#include "launcher/developer/formselectprogram.h"
#include "launcher/splash/formsplash.h"
#include "launcher/startpage/formselectbook.h"
#include "learners/details/formsendinfo.h"
#include "learners/window/formuser.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "skins/button/button.h"
#include "skins/messageform/formmessage.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

namespace demotest {

constexpr int kEdition = 10;
// What the start page asks once a run before anything else.
inline const QString kTutorialQuestion = QStringLiteral("Do you want to watch the Tutorial Help?");
// What BoxAnswers notes when the learner window is shown (and closed with its Exit button).
inline const QString kLearnerWindow = QStringLiteral("[the learner window]");
// What BoxAnswers notes when the learner details window is shown (and cancelled).
inline const QString kDetailsWindow = QStringLiteral("[the learner details window]");

// A program folder of the test's own with the demo's generated "Res" folders in it (the
// libraries, the text archive, the progress template, the short dictionary), the pictures of
// the dictionary's articles, and the built-in learner's progress
// file as an installation leaves it, so that what the run writes stays in the temp folder;
// and user folders whose settings store points pack 6 of edition 10 at the demo course as a
// hard-disk copy. The program-wide state starts fresh, as in a new process.
class DemoRun {
public:
    DemoRun() {
        // A run of the program starts with the program-wide state fresh.
        core::appState() = core::AppState();
        for (const QString& folder :
             {QStringLiteral("Res/dll"), QStringLiteral("Res/UNI"), QStringLiteral("Res/Xml"),
              QStringLiteral("Res/Far"), QStringLiteral("Gif"), QStringLiteral("jpg")})
            copyProgramFolder(folder);
        workspace.writeFile(QStringLiteral("program/Res/default/Intro.xml"),
                            workspace.readFile(QStringLiteral("program/Res/Xml/Intro.xml")));
        workspace.writeFile(QStringLiteral("config/courseplayer/registry.ini"),
                            QByteArray("[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\106]\n"
                                       "RunFromHard=True\n"
                                       "HardPath1=" DEMO_COURSE_ROOT "\n"
                                       // A test run asks no online service for announcements.
                                       "[HKEY_CURRENT_USER\\SoftWare\\Relvano1]\n"
                                       "InternetOnStartup=True\n"));
        workspace.makeFolder(QStringLiteral("data"));
        QFile::setPermissions(workspace.makeFolder(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", workspace.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", workspace.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", workspace.filePath(QStringLiteral("runtime")).toUtf8());
        // The product-line splash waits eight seconds for a click: the run clicks it at once.
        QObject::connect(&splashCloser_, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* splash = qobject_cast<launcher::FormSplash*>(w); splash && splash->isVisible())
                    splash->formClick();
        });
        splashCloser_.start(10);
    }
    ~DemoRun() {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        core::appState() = core::AppState();
    }
    QString programFolder() const { return workspace.filePath(QStringLiteral("program")); }
    // The course as design mode reads it, the build's design copy in the program folder's
    // "123.tzh", for a run of the page editor.
    void copyDesignCopy() { copyProgramFolder(QStringLiteral("123.tzh")); }
    // The page sounds on the media player (the pack's program setting "WMP"), for a run made
    // after this.
    void playPageSoundsOnTheMediaPlayer() {
        const QString registry = QStringLiteral("config/courseplayer/registry.ini");
        workspace.writeFile(registry, workspace.readFile(registry).replace(
                                          "[HKEY_CURRENT_USER\\SoftWare\\Relvano1]\n",
                                          "[HKEY_CURRENT_USER\\SoftWare\\Relvano1]\nWMP=True\n"));
    }
    // The demo course as a hard-disk copy of the run's own, for a run that may write into the
    // course data (a page saved in design mode goes to its "123.tzh\UNI"), so that the build's
    // course stays as the build made it. Call before the program starts.
    void copyCourse() {
        const QDir course(QStringLiteral(DEMO_COURSE_ROOT));
        QDirIterator files(course.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            workspace.writeFile(QStringLiteral("course/") + course.relativeFilePath(source), readAll(source));
        }
        const QString registry = QStringLiteral("config/courseplayer/registry.ini");
        workspace.writeFile(registry, workspace.readFile(registry).replace(
                                          "HardPath1=" DEMO_COURSE_ROOT "\n",
                                          "HardPath1=" + workspace.filePath(QStringLiteral("course/")).toUtf8() + "\n"));
    }
    // The built-in learner's progress file.
    QByteArray progressFile(const QString& learner = QStringLiteral("default")) const {
        return workspace.readFile(QStringLiteral("program/Res/%1/Intro.xml").arg(learner));
    }

    testsupport::TempWorkspace workspace;

private:
    QTimer splashCloser_;
    // A folder of the build's program folder, with all below it, into the run's.
    void copyProgramFolder(const QString& folder) {
        const QDir program(QStringLiteral(DEMO_PROGRAM_FOLDER));
        QDirIterator files(program.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            workspace.writeFile(QStringLiteral("program/") + program.relativeFilePath(source),
                                readAll(source));
        }
    }
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Answers the program's message boxes as they are shown and notes their texts: the tutorial
// question with its close button (no tutorial), every other box with its first button (OK).
// The learner window is closed with its Exit button, the learner staying "default"; the
// learner details window is cancelled.
class BoxAnswers {
public:
    explicit BoxAnswers(app::ProgramSetup& program) {
        program.messageBoxes().setAnswerHook([this](skins::FormMessage& box) {
            const QString text = box.label1()->text();
            shown << text;
            box.myButtonsClick(text == kTutorialQuestion ? 2 : 0);
        });
        program.learnerWindows().setShownHook([this](QWidget& window) {
            if (auto* learners = qobject_cast<learners::FormUser*>(&window)) {
                shown << kLearnerWindow;
                learners->myButtonsClick(2);
            } else if (auto* details = qobject_cast<learners::FormSendInfo*>(&window)) {
                shown << kDetailsWindow;
                details->cmdCancelClick();
            }
        });
    }
    QStringList shown;
};

template <typename Window>
Window* visibleWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return qobject_cast<Window*>(w);
    }
    return nullptr;
}

inline player::FormMain* waitForPageWindow() {
    player::FormMain* page = nullptr;
    const bool shown =
        testsupport::waitFor([&] { return (page = visibleWindow<player::FormMain>("FormMain")) != nullptr; });
    return shown ? page : nullptr;
}

// Presses the start page's "Part One" and waits for the page window.
inline player::FormMain* openPartOne(launcher::FormSelectBook& startPage) {
    skins::Button* partOne = startPage.buttonPush(0);
    if (partOne == nullptr || !partOne->isVisible())
        return nullptr;
    QTest::mouseClick(partOne, Qt::LeftButton, {}, QPoint(125, 59));
    return waitForPageWindow();
}

// On the all-packs start page (edition 10's pack 11): "Intro", then "Part1 - Units 1 to 4" of
// its menu; the page window, or none when a step fails.
inline player::FormMain* openAllPacksPartOne(launcher::FormSelectBook& startPage) {
    QTest::mouseClick(startPage.buttonPush(0), Qt::LeftButton, {}, QPoint(120, 44));
    QMenu* menu = startPage.formPopUp().menuOfElement(0);
    if (menu == nullptr || !testsupport::waitFor([&] { return menu->isVisible(); }))
        return nullptr;
    QAction* partOne = menu->actions().value(0);
    menu->hide();
    if (partOne == nullptr)
        return nullptr;
    partOne->trigger();
    return waitForPageWindow();
}

// The developer's program list's entry of the demo's edition (10).
inline constexpr int kDemoListEntry = 1;

// Starts the developer's program list; the list, or none when it does not start.
inline launcher::FormSelectProgram* startDeveloperList(app::ProgramSetup& program) {
    return program.startDeveloperSelection() ? program.developerWindow() : nullptr;
}

// Starts the program, presses "Part One" and opens the page `pageCode`; none when a step fails.
inline player::FormMain* startOnPage(app::ProgramSetup& program, const QString& pageCode) {
    if (!program.start())
        return nullptr;
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    player::FormMain* page = startPage != nullptr ? openPartOne(*startPage) : nullptr;
    if (page != nullptr)
        page->setCurrentUnitLessonPartAndPage(pageCode, 0, 0, true);
    return page;
}

// The page's first dialogue line (a Sound HL object of a dialogue), or none.
inline const coursedata::PageObject* firstDialogueLine(player::FormMain& page) {
    for (const coursedata::PageObject& o : page.context().document.objects())
        if (o.isType(coursedata::PageObjectType::SoundHL) && o.associate == 14)
            return &o;
    return nullptr;
}

inline const coursedata::PageObject* firstOfType(const std::vector<coursedata::PageObject>& objects,
                                                 coursedata::PageObjectType type) {
    for (const coursedata::PageObject& o : objects)
        if (o.isType(type))
            return &o;
    return nullptr;
}

// A point of the page in the page surface's pixels.
inline QPoint onSurface(player::FormMain& page, QPoint pagePoint) {
    return pagePoint - QPoint(page.display().hScrollValue(), page.display().vScrollValue());
}

// A click in the middle of a page object, on the page surface.
inline void clickObject(player::FormMain& page, const coursedata::PageObject& object,
                        Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(
        page.controls().pictureMain, Qt::LeftButton, modifiers,
        onSurface(page, QPoint((object.left + object.right) / 2, (object.top + object.bottom) / 2)));
}

// A left click in the middle of a button (or any widget).
inline void clickButton(QWidget* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

// The item `text` of the "Sound Scripts" menu a right click on a dialogue line opens; the menu
// is closed again, so that the caller triggers the item as a choice would.
inline QAction* scriptLineMenuItem(player::FormMain& page, const coursedata::PageObject& line,
                                   const QString& text) {
    const QPoint at = onSurface(page, QPoint((line.left + line.right) / 2, (line.top + line.bottom) / 2));
    QTest::mousePress(page.controls().pictureMain, Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* found = nullptr;
    if (menu != nullptr) {
        for (QAction* item : menu->actions())
            if (item->text() == text)
                found = item;
        menu->close();
    }
    QTest::mouseRelease(page.controls().pictureMain, Qt::RightButton, {}, at);
    return found;
}

// JPEG pages come back within a few steps of the colours they were drawn in.
inline bool near(QRgb pixel, QRgb expected, int tolerance = 12) {
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

constexpr QRgb kNavy = qRgb(0x24, 0x47, 0x6B);  // the page headings and the sound icon

}  // namespace demotest
