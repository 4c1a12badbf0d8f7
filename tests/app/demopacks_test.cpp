// The demo's other pack and edition in the real program, started as the command line starts
// them: edition 10 as its all-in-one pack 11 (its settings key "1011", its all-packs page, its
// part menu opening the demo book) and edition 22 (its newer-style page, its book opened in
// design mode from the program folder, the design-mode controls its start page and page window
// show standing where the pages leave them room).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "launcher/startpage/persiantypingbox.h"
#include "platform/winlib/resourcelibrary.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"
#include "support/waiting.h"

namespace {

using namespace demotest;

// The program on the demo started as `pack` of `edition`, with the settings `registry`.
class OtherStart {
public:
    OtherStart(DemoRun& run, qint32 edition, std::optional<qint16> pack, const QByteArray& registry) {
        run.workspace.writeFile(QStringLiteral("config/courseplayer/registry.ini"), registry);
        program = std::make_unique<app::ProgramSetup>(edition, run.programFolder(), [this] { ended = true; });
        if (pack)
            program->choosePack(*pack);
        boxes = std::make_unique<BoxAnswers>(*program);
        // Design mode reports in a plain box what the program could not load: noted, and OK.
        QObject::connect(&plainBoxes_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes->shown << box->text();
                box->accept();
            }
        });
        plainBoxes_.start(20);
    }
    ~OtherStart() { program.reset(); }

    launcher::FormSelectBook* start() {
        if (!program->start())
            return nullptr;
        return visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    }

    std::unique_ptr<app::ProgramSetup> program;
    std::unique_ptr<BoxAnswers> boxes;
    bool ended = false;

private:
    QTimer plainBoxes_;
};

// Every element of the start page that shows is dressed: it wears a picture of the library.
void expectDressed(const launcher::FormSelectBook& page, std::initializer_list<int> elements) {
    for (const int index : elements) {
        const skins::Button* element = page.buttonPush(index);
        ASSERT_NE(element, nullptr) << index;
        EXPECT_TRUE(element->isVisible()) << index;
        EXPECT_FALSE(element->picture().isNull()) << index;
        EXPECT_TRUE(page.rect().contains(element->geometry())) << index;
    }
}

// The part of a window's background picture under `control`, grown by `margin`: the control's
// place less the place of the picture box that shows the background when the window fills the
// screen.
QRect underControl(const QWidget& control, const skins::PictureWidget& background, int margin) {
    const QPoint origin = background.isVisible() ? background.pos() : QPoint(0, 0);
    return control.geometry().translated(-origin).adjusted(-margin, -margin, margin, margin);
}

// How many pixels of `area` of `picture` differ from its first pixel (none: plain).
int unlikePixels(const QImage& picture, const QRect& area) {
    const QRgb first = picture.pixel(area.topLeft());
    int unlike = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            unlike += picture.pixel(x, y) != first ? 1 : 0;
    return unlike;
}

TEST(DemoPacks, PackElevenStartsOnItsOwnKeyAndItsPartMenuOpensTheBook) {
    DemoRun run;
    OtherStart other(run, kEdition, 11,
                     "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\1011]\n"
                     "RunFromHard=True\n"
                     "HardPath1=" DEMO_COURSE_ROOT
                     "\n"
                     "[HKEY_CURRENT_USER\\SoftWare\\RelvanoAll]\n"
                     "InternetOnStartup=True\n");
    launcher::FormSelectBook* startPage = other.start();
    ASSERT_NE(startPage, nullptr) << other.boxes->shown.join(u'|').toStdString();
    const core::AppState& s = core::appState();
    EXPECT_EQ(s.edition.packNumber, 11);
    EXPECT_EQ(s.edition.resourceDllName, QStringLiteral("RelvanoAll.dll"));
    EXPECT_EQ(s.paths.dataRoot, QStringLiteral(DEMO_COURSE_ROOT));  // the hard-disk copy of "1011"
    EXPECT_EQ(s.edition.tagFileName, QStringLiteral("RelvanoAll.tag"));
    expectDressed(*startPage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15});

    player::FormMain* page = openAllPacksPartOne(*startPage);
    ASSERT_NE(page, nullptr) << other.boxes->shown.join(u'|').toStdString();
    EXPECT_EQ(page->context().currentPageCode, QStringLiteral("D0UAAq01"));
    EXPECT_FALSE(page->context().document.objects().empty());
    EXPECT_FALSE(other.ended);
}

TEST(DemoPacks, EditionTwentyTwoOpensItsBookInDesignModeFromTheProgramFolder) {
    DemoRun run;
    // Design mode reads the course where the build wrote it: the program folder's "123.tzh".
    const QDir program(QStringLiteral(DEMO_PROGRAM_FOLDER));
    QDirIterator files(program.filePath(QStringLiteral("123.tzh")), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << source.toStdString();
        run.workspace.writeFile(QStringLiteral("program/") + program.relativeFilePath(source),
                                file.readAll());
    }
    OtherStart other(run, 22, std::nullopt, "[HKEY_CURRENT_USER\\SoftWare\\Farsi]\nShowHelpMovie=True\n");
    launcher::FormSelectBook* startPage = other.start();
    ASSERT_NE(startPage, nullptr) << other.boxes->shown.join(u'|').toStdString();
    const core::AppState& s = core::appState();
    EXPECT_TRUE(s.modes.designMode);
    EXPECT_EQ(s.edition.resourceDllName, QStringLiteral("Farsi.dll"));
    EXPECT_EQ(s.paths.dataRoot, run.programFolder() + u'/');
    expectDressed(*startPage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

    QTest::mouseClick(startPage->buttonPush(0), Qt::LeftButton, {}, QPoint(120, 42));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr) << other.boxes->shown.join(u'|').toStdString();
    EXPECT_EQ(s.edition.bookCode, QStringLiteral("X1"));
    // The unit page's picture and objects, read unpacked.
    EXPECT_TRUE(testsupport::waitFor([&] { return !page->context().document.objects().empty(); }));
    EXPECT_TRUE(page->context().designFiles.contains(QStringLiteral("X1UAAq01.jpg")))
        << page->context().designFiles.join(u' ').toStdString();
    page->setCurrentUnitLessonPartAndPage(QStringLiteral("X1U01L01"), 0, 0, true);
    EXPECT_EQ(page->context().currentPageCode, QStringLiteral("X1U01L01"));
    EXPECT_FALSE(page->context().document.objects().empty());
    EXPECT_FALSE(other.ended);
    EXPECT_TRUE(other.boxes->shown.filter(QStringLiteral("Error Loading File")).isEmpty())
        << other.boxes->shown.join(u'|').toStdString();
}

// Edition 22 in design mode shows its Persian typing test on the start page and its page
// window's Check Answers button 50 pixels up and right of the edition's place for it (820, 5):
// the box and its button stand on a panel the page drew for them, clear of every other control,
// and the Check Answers button on plain ground of the page window, no title bar under it.
TEST(DemoPacks, EditionTwentyTwosDesignControlsStandWhereItsPagesLeaveThemRoom) {
    DemoRun run;
    run.copyDesignCopy();
    OtherStart other(run, 22, std::nullopt, "[HKEY_CURRENT_USER\\SoftWare\\Farsi]\nShowHelpMovie=True\n");
    launcher::FormSelectBook* startPage = other.start();
    ASSERT_NE(startPage, nullptr) << other.boxes->shown.join(u'|').toStdString();
    ASSERT_TRUE(core::appState().modes.designMode);
    const platform::ResourceLibrary& library = *core::appState().edition.resourceDllHandle;

    const QImage page = library.picture(QStringLiteral("FirstPage_Background"));
    ASSERT_FALSE(page.isNull());
    const QWidget* typing[] = {&startPage->persianTypingBox().text1(), &startPage->persianTypingBox().command1()};
    for (const QWidget* control : typing) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->isVisible());
        const QRect behind = underControl(*control, startPage->pictureBackground(), 4);
        ASSERT_TRUE(page.rect().contains(behind));
        EXPECT_EQ(unlikePixels(page, behind), 0);
        // A panel of their own: not the page's ground beside it.
        EXPECT_NE(page.pixel(behind.topLeft()), page.pixel(2, behind.center().y()));
        QList<const QWidget*> others{&startPage->cmdEnglish()};
        for (const skins::Button* element : startPage->findChildren<skins::Button*>())
            others << element;
        for (const QWidget* other : others) {
            if (other->isVisible()) {
                EXPECT_FALSE(other->geometry().intersects(control->geometry())) << other->objectName().toStdString();
            }
        }
    }
    EXPECT_FALSE(typing[0]->geometry().intersects(typing[1]->geometry()));

    QTest::mouseClick(startPage->buttonPush(0), Qt::LeftButton, {}, QPoint(120, 42));
    player::FormMain* window = waitForPageWindow();
    ASSERT_NE(window, nullptr) << other.boxes->shown.join(u'|').toStdString();
    const QImage background = library.picture(QStringLiteral("Mainform_BackGroundBig"));
    ASSERT_FALSE(background.isNull());
    const skins::Button* check = window->controls().checkCorrectAnswer;
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    const QRect behind = underControl(*check, *window->controls().pictureBackground, 0);
    EXPECT_EQ(behind.topLeft(), QPoint(820, 5));
    ASSERT_TRUE(background.rect().contains(behind));
    EXPECT_EQ(unlikePixels(background, behind), 0);
}

}  // namespace
