// The demo course the build makes, in the real program: the start page in the demo skin, the
// first page of book "I0" on its first book button, and a learner's road through a dialogue.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/programsetup.h"
#include "launcher/startpage/formselectbook.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/navigation/booknavigator.h"
#include "skins/button/button.h"
#include "support/tempworkspace.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectType;

constexpr const char* kCourseRoot = DEMO_COURSE_ROOT;

// A program folder of the test's own with the demo's "Res" folder in it, so that what the
// run writes (learner files) stays in the temp folder; and user folders whose settings store
// points edition 1 at the demo course as a hard-disk copy.
class DemoRun {
public:
    DemoRun() {
        const QDir res(QStringLiteral(DEMO_PROGRAM_FOLDER "/Res"));
        QDirIterator files(res.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            workspace.writeFile(QStringLiteral("program/Res/") + res.relativeFilePath(source),
                                readAll(source));
        }
        workspace.writeFile(QStringLiteral("config/courseplayer/registry.ini"),
                            QByteArray("[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\1]\n"
                                       "RunFromHard=True\n") +
                                "HardPath1=" + kCourseRoot + "\nHardPath2=" + kCourseRoot + "\n");
        workspace.makeFolder(QStringLiteral("data"));
        QFile::setPermissions(workspace.makeFolder(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", workspace.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", workspace.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", workspace.filePath(QStringLiteral("runtime")).toUtf8());
    }
    ~DemoRun() {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    QString programFolder() const { return workspace.filePath(QStringLiteral("program")); }

    testsupport::TempWorkspace workspace;

private:
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A box of the program (a missing page, a missing file) means the course is broken: each is
// noted and closed at once, so that the test fails instead of waiting for an answer.
class MessageBoxWatch {
public:
    MessageBoxWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String("FormMessage") || !w->isVisible())
                    continue;
                const auto* text = w->findChild<QLabel*>(QStringLiteral("Label1"));
                shown << (text != nullptr ? text->text() : QStringLiteral("(a message box)"));
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        timer_.start(50);
    }
    QStringList shown;

private:
    QTimer timer_;
};

template <typename Window>
Window* visibleWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return qobject_cast<Window*>(w);
    }
    return nullptr;
}

// JPEG pages come back within a few steps of the colours they were drawn in.
bool near(QRgb pixel, QRgb expected) {
    return std::abs(qRed(pixel) - qRed(expected)) <= 12 && std::abs(qGreen(pixel) - qGreen(expected)) <= 12 &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= 12;
}

const PageObject* firstOfType(const std::vector<PageObject>& objects, PageObjectType type) {
    for (const PageObject& o : objects)
        if (o.isType(type))
            return &o;
    return nullptr;
}

constexpr QRgb kNavy = qRgb(0x24, 0x47, 0x6B);  // the page headings and the sound icon
constexpr QRgb kPaper = qRgb(0xFF, 0xFF, 0xFF);
// The page filtered through the spoken-line colour of the demo's lines: white turns amber.
constexpr QRgb kSpokenLine = qRgb(0xFF, 0xE3, 0x94);

// The program on the demo course, with its start page up.
class DemoCourse : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<app::ProgramSetup>(1, run_.programFolder());
        ASSERT_TRUE(program_->start());
        startPage_ = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        ASSERT_NE(startPage_, nullptr);
    }
    void TearDown() override {
        EXPECT_TRUE(boxes_.shown.isEmpty()) << boxes_.shown.join(u'\n').toStdString();
    }

    // Presses the start page's first book button and waits for the page window.
    player::FormMain* openIntro() {
        skins::Button* intro = startPage_->buttonPush(0);
        if (intro == nullptr || !intro->isVisible())
            return nullptr;
        QTest::mouseClick(intro, Qt::LeftButton, {}, QPoint(100, 40));
        player::FormMain* page = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] { return (page = visibleWindow<player::FormMain>("FormMain")) != nullptr; }, 5000);
        return shown ? page : nullptr;
    }

    // A click in the middle of a page object, on the page surface.
    static void clickObject(player::FormMain& page, const PageObject& object) {
        const QPoint centre((object.left + object.right) / 2 - page.display().hScrollValue(),
                            (object.top + object.bottom) / 2 - page.display().vScrollValue());
        QTest::mouseClick(page.controls().pictureMain, Qt::LeftButton, {}, centre);
    }

    // A point inside a spoken line's box, above its letters.
    static QRgb lineColour(player::FormMain& page, const PageObject& line) {
        return page.controls().pictureMain->image().pixel(line.left + 2 - page.display().hScrollValue(),
                                                          line.top + 3 - page.display().vScrollValue());
    }

    DemoRun run_;
    MessageBoxWatch boxes_;
    std::unique_ptr<app::ProgramSetup> program_;
    launcher::FormSelectBook* startPage_ = nullptr;
};

TEST_F(DemoCourse, TheFirstBookButtonOpensTheFirstPageOfTheBook) {
    // The start page is dressed from the demo's resource library.
    EXPECT_EQ(startPage_->pictureBackground().picture().size(), QSize(800, 600));
    ASSERT_NE(startPage_->buttonPush(0), nullptr);
    EXPECT_EQ(startPage_->buttonPush(0)->picture().size(), QSize(228, 96));

    player::FormMain* page = openIntro();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(startPage_->isVisible());

    // Book "I0" opens at the first page of its unit page, whose one lesson part is "Start".
    EXPECT_EQ(page->context().currentPageCode, QStringLiteral("I0UAAq01"));
    ASSERT_EQ(page->navigator().tabs().size(), 1u);
    EXPECT_EQ(page->navigator().tabs()[0].caption, QStringLiteral("Start"));

    // Its objects came out of the course text archive: the welcome sound, the two unit links
    // and the note.
    const std::vector<PageObject>& objects = page->context().pageObjects;
    const PageObject* sound = firstOfType(objects, PageObjectType::Sound);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->text.trimmed(), QStringLiteral("welcome.wav"));
    QStringList links;
    for (const PageObject& o : objects)
        if (o.isType(PageObjectType::HyperLink))
            links << o.text.trimmed();
    EXPECT_EQ(links, (QStringList{QStringLiteral("I0U01L01"), QStringLiteral("I0U02L01")}));
    EXPECT_NE(firstOfType(objects, PageObjectType::Message), nullptr);

    // The page surface shows the page picture (its navy heading band) with the sound icon
    // from the resource library drawn over it.
    const QImage& surface = page->controls().pictureMain->image();
    ASSERT_FALSE(surface.isNull());
    EXPECT_TRUE(near(surface.pixel(10, 10), kNavy)) << std::hex << surface.pixel(10, 10);
    EXPECT_TRUE(near(surface.pixel(sound->left + 5, sound->top + 16), kNavy))
        << std::hex << surface.pixel(sound->left + 5, sound->top + 16);
}

// The learner follows a link to a dialogue, plays it and sees each line light up while it is
// spoken, then leaves the page window for the start page. (Edition 1 gives learners no
// answer boxes and keeps no progress file, so exercises are not part of this road.)
TEST_F(DemoCourse, ALearnerHearsADialogueLineByLineAndGoesBackToTheStartPage) {
    player::FormMain* page = openIntro();
    ASSERT_NE(page, nullptr);
    const PageObject* link = firstOfType(page->context().pageObjects, PageObjectType::HyperLink);
    ASSERT_NE(link, nullptr);
    clickObject(*page, *link);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->context().currentPageCode == u"I0U01L01"; }, 5000));

    std::vector<PageObject> lines;
    for (const PageObject& o : page->context().pageObjects)
        if (o.isType(PageObjectType::SoundHL) && o.associate == 14)
            lines.push_back(o);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].picDown.trimmed().toInt(), 300);  // the sound's lead-in
    EXPECT_TRUE(near(lineColour(*page, lines[0]), kPaper));

    const PageObject* sound = firstOfType(page->context().pageObjects, PageObjectType::Sound);
    ASSERT_NE(sound, nullptr);
    clickObject(*page, *sound);
    ASSERT_TRUE(QTest::qWaitFor([&] { return near(lineColour(*page, lines[0]), kSpokenLine); }, 5000))
        << "the first line did not light up: " << std::hex << lineColour(*page, lines[0]);
    // The highlight moves on with the voice.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return near(lineColour(*page, lines[1]), kSpokenLine) &&
                   near(lineColour(*page, lines[0]), kPaper);
        },
        6000))
        << "the second line did not take over: " << std::hex << lineColour(*page, lines[1]);

    skins::Button* exit = page->controls().buttonControl.at(0);
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return startPage_->isVisible() && !page->isVisible(); }, 5000));
}

}  // namespace
