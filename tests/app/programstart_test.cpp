#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QPushButton>
#include <QWidget>

#include "app/programsetup.h"
#include "launcher/developer/formselectprogram.h"
#include "skins/messageform/formmessage.h"
#include "core/state/appstate.h"
#include "coursedata/persianfixture.h"
#include "platform/files/winpath.h"
#include "platform/winlib/peresourcewriter.h"
#include "support/logcapture.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

namespace {

// The user's folders of a test run: config, data and runtime folders of a temp folder, with
// a settings store that points edition 1 and pack 6 of edition 10 at a hard-disk copy of the
// course.
class UserFolders {
public:
    explicit UserFolders(const QString& courseRoot) {
        workspace.writeFile(QStringLiteral("config/courseplayer/registry.ini"),
                            "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\1]\n"
                            "RunFromHard=True\n"
                            "HardPath2=" +
                                courseRoot.toUtf8() +
                                "\n"
                                "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\106]\n"
                                "RunFromHard=True\n"
                                "HardPath1=" +
                                courseRoot.toUtf8() + "\n");
        workspace.makeFolder(QStringLiteral("data"));
        QFile::setPermissions(workspace.makeFolder(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), workspace.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), workspace.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), workspace.filePath(QStringLiteral("runtime")));
        // The screen the product-line windows of edition 10 are made for.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG));
        return env;
    }
    void applyToThisProcess() const {
        const QProcessEnvironment env = environment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            qputenv(name, env.value(QString::fromLatin1(name)).toUtf8());
    }
    testsupport::TempWorkspace workspace;
};

QWidget* visibleWindowNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

// Answers the run's boxes as they come up and notes their texts: the program's own box and the
// plain system box, each with OK.
class BoxAnswers {
public:
    explicit BoxAnswers(app::ProgramSetup& setup) {
        setup.messageBoxes().setAnswerHook([this](skins::FormMessage& box) {
            texts << box.label1()->text();
            box.myButtonsClick(0);
        });
        QObject::connect(&plainBoxes_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->accept();
            }
        });
        plainBoxes_.start(20);
    }
    QStringList texts;

private:
    QTimer plainBoxes_;
};

TEST(ProgramStart, OpensTheStartPageOnAHardDiskCopy) {
    testsupport::TempWorkspace course;
    course.makeFolder(QStringLiteral("program/Res"));
    platform::PeResourceWriter().writeFile(course.filePath(QStringLiteral("program/Res/dll/CorvelleV2.dll")));
    const QString courseRoot = course.folderText() + QStringLiteral("copy/");
    QFile font(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    const QByteArray fontBytes = font.readAll();
    for (const char* name : {"Velmor.fon", "LIQUIDCR.TTF", "DEH_F1.fon", "wingding.ttf"})
        course.writeFile(QStringLiteral("copy/123.tzh/Fon/") + QString::fromLatin1(name), fontBytes);
    UserFolders user(courseRoot);
    user.applyToThisProcess();

    app::ProgramSetup program(1, course.filePath(QStringLiteral("program")));
    ASSERT_TRUE(program.start());

    EXPECT_NE(visibleWindowNamed(QStringLiteral("FormSelectBook")), nullptr);
    const core::AppState& s = core::appState();
    EXPECT_EQ(s.paths.dataRoot, courseRoot);
    EXPECT_FALSE(s.modes.runFromCd);
    EXPECT_NE(s.edition.resourceDllHandle, nullptr);
    EXPECT_TRUE(s.paths.tempFolder.contains(QStringLiteral("courseplayer-")));
    // The settings store stays the user's alone.
    const auto permissions =
        QFile::permissions(user.workspace.filePath(QStringLiteral("config/courseplayer/registry.ini")));
    EXPECT_EQ(permissions & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_NE(QFile(user.workspace.filePath(QStringLiteral("config/courseplayer/registry.ini"))).size(), 0);
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
}

TEST(ProgramStart, SecondStartOfTheSameEditionEndsAtOnce) {
    UserFolders user(QStringLiteral(DEMO_COURSE_ROOT));
    QProcess first;
    first.setProcessEnvironment(user.environment());
    first.start(QStringLiteral(COURSEPLAYER_EXECUTABLE), {QStringLiteral("--edition"), QStringLiteral("10")});
    ASSERT_TRUE(first.waitForStarted(testsupport::PatientWaitMs));
    // The first instance holds its lock (a file with its process id in the runtime folder) once
    // it has started its edition; it then keeps running.
    const QString lock = user.workspace.filePath(QStringLiteral("runtime/courseplayer-edition-10.lock"));
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return QFileInfo(lock).size() > 0 || first.state() != QProcess::Running; }));
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(user.environment());
    second.start(QStringLiteral(COURSEPLAYER_EXECUTABLE),
                 {QStringLiteral("--edition"), QStringLiteral("10")});
    EXPECT_TRUE(second.waitForFinished(testsupport::PatientWaitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
}

}  // namespace

namespace {

// The developer's program list of a real run: edition 4 with "Design" ticked starts in design
// mode; closing the list ends the program.
TEST(ProgramStart, TheDeveloperListStartsAnEditionInDesignMode) {
    UserFolders user(QStringLiteral(DEMO_COURSE_ROOT));
    user.workspace.writeFile(QStringLiteral("config/courseplayer/registry.ini"),
                             "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\4]\n"
                             "Design=True\n");
    user.applyToThisProcess();
    testsupport::TempWorkspace program;
    int ends = 0;
    {
        app::ProgramSetup setup(1, program.filePath(QStringLiteral("program")), [&ends] { ++ends; });
        // Edition 4 has no resource library here: its start routine says so (in a plain box,
        // answered as it comes up) and ends the start.
        BoxAnswers boxes(setup);
        ASSERT_TRUE(setup.startDeveloperSelection());
        launcher::FormSelectProgram* list = setup.developerWindow();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_TRUE(list->checkDesign(17).isChecked());
        list->cmdSelectProgram(17).click();
        EXPECT_EQ(core::appState().edition.editionId, 4);
        EXPECT_TRUE(core::appState().modes.designMode);
        EXPECT_TRUE(core::appState().paths.tempFolder.contains(QStringLiteral("courseplayer-")));
        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join(u'|').toStdString();
        const int endsBefore = ends;
        list->close();
        EXPECT_EQ(ends, endsBefore + 1);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    core::appState() = core::AppState();
}

// The developer's program list loads the Persian table before any edition has set the course
// folder: it looks in the program folder, never in the working folder, whatever lies there.
TEST(ProgramStart, TheDeveloperListLooksForThePersianTableInTheProgramFolder) {
    UserFolders user(QStringLiteral(DEMO_COURSE_ROOT));
    user.applyToThisProcess();
    testsupport::TempWorkspace program;
    testsupport::TempWorkspace working;
    const QByteArray table = coursedata::writePersianCharTable(persianfixture::makeTable());
    working.writeFile(QStringLiteral("Res/bin/CharMicrosoft.bin"), table);
    working.writeFile(QStringLiteral("123.tzh/bin/CharMicrosoft.bin"), table);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    QStringList tableLines;
    {
        testsupport::LogCapture log;
        app::ProgramSetup setup(1, program.filePath(QStringLiteral("program")), [] {});
        ASSERT_TRUE(setup.startDeveloperSelection());
        ASSERT_NE(setup.developerWindow(), nullptr);
        tableLines = log.lines().filter(QStringLiteral("Persian character table"));
        EXPECT_EQ(core::appState().paths.programFolder,
                  platform::folderText(program.filePath(QStringLiteral("program"))));
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    QDir::setCurrent(before);
    // Not found where the program looked, so not loaded from the working folder.
    ASSERT_EQ(tableLines.size(), 1) << tableLines.join(u'\n').toStdString();
    EXPECT_TRUE(tableLines.front().contains(program.filePath(QStringLiteral("program/Res/bin/CharMicrosoft.bin"))))
        << tableLines.front().toStdString();
    core::appState() = core::AppState();
}

// A start from the developer's list that lacks the edition's data says which file is missing
// and returns to the list, which stays open and starts the next edition asked for.
TEST(ProgramStart, AFailedStartFromTheDeveloperListReturnsToIt) {
    UserFolders user(QStringLiteral(DEMO_COURSE_ROOT));
    user.applyToThisProcess();
    testsupport::TempWorkspace program;
    int ends = 0;
    {
        app::ProgramSetup setup(1, program.filePath(QStringLiteral("program")), [&ends] { ++ends; });
        // The test's screen is smaller than the product-line packs' windows: they warn of it
        // first, and OK goes on.
        BoxAnswers answers(setup);
        const QStringList& boxes = answers.texts;
        ASSERT_TRUE(setup.startDeveloperSelection());
        launcher::FormSelectProgram* list = setup.developerWindow();
        ASSERT_NE(list, nullptr);
        const auto missingFiles = [&boxes] { return boxes.filter(QStringLiteral("File Not Found:")); };

        // Edition 10 as the pack its group shows (1): the program folder has no "Corvelle3.dll".
        list->cmdSelectProgram(1).click();
        EXPECT_EQ(core::appState().edition.editionId, 10);
        EXPECT_EQ(core::appState().edition.packNumber, 1);
        ASSERT_EQ(missingFiles().size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(missingFiles()[0].startsWith(QStringLiteral("File Not Found:Corvelle3.dll")))
            << boxes.join(u'|').toStdString();
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(visibleWindowNamed(QStringLiteral("FormSelectBook")), nullptr);

        // The same edition again: the run's own lock of it is no other instance.
        list->cmdSelectProgram(1).click();
        ASSERT_EQ(missingFiles().size(), 2) << boxes.join(u'|').toStdString();
        EXPECT_EQ(ends, 0);

        // The list goes on: the next start runs, and fails for its own library.
        list->cmdSelectProgram(17).click();
        EXPECT_EQ(core::appState().edition.editionId, 4);
        ASSERT_EQ(missingFiles().size(), 3) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(missingFiles()[2].startsWith(QStringLiteral("File Not Found:Newglenm.dll")))
            << boxes.join(u'|').toStdString();
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(list->isVisible());

        list->close();
        EXPECT_EQ(ends, 1);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    core::appState() = core::AppState();
}

TEST(ProgramStart, TheSwitchOfTheDeveloperListIsOffered) {
    QProcess help;
    help.start(QStringLiteral(COURSEPLAYER_EXECUTABLE), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(testsupport::PatientWaitMs));
    EXPECT_TRUE(help.readAllStandardOutput().contains("--select-program"));
}

}  // namespace
