// The demo course's page window full screen under a real window manager: the windows it opens,
// its notes among them, stand above it, where the learner sees them. The program runs on an X
// server of the test's own (Xvfb) with openbox; both are started by this program's main, which
// skips every test when one of them, or xprop, is not installed.
#include "support/windowmanager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

#include "demorun.h"
#include "dictionary/window/dictionarywindows.h"
#include "learners/window/learnerwindows.h"
#include "movies/moviewindows.h"
#include "movies/roleplay/roleplaywindows.h"
#include "player/actions/messagepopups.h"
#include "skins/messageform/formmessage.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using testsupport::fillsTheScreen;
using testsupport::hasTheFocus;
using testsupport::seenOnScreen;
using testsupport::standsAbove;

// Why the tests cannot run here; empty while the X server and the window manager run.
QString& whyNot() {
    static QString reason;
    return reason;
}

// Whether Xvfb, openbox and xprop are installed: without them the tests are skipped; with them,
// a server or window manager that did not start fails every test.
bool& toolsInstalled() {
    static bool installed = false;
    return installed;
}

// The program on the demo course with Part One open full screen and focused under openbox.
class PageWindowUnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        if (!whyNot().isEmpty() && !toolsInstalled())
            GTEST_SKIP() << whyNot().toStdString();
        ASSERT_TRUE(whyNot().isEmpty()) << whyNot().toStdString();
        run_ = std::make_unique<DemoRun>();
        program_ = std::make_unique<app::ProgramSetup>(kEdition, run_->programFolder(), [] {});
        program_->messageBoxes().setAnswerHook([this](skins::FormMessage& box) {
            if (box.label1()->text() == kTutorialQuestion)
                box.myButtonsClick(2);
            else if (boxShown_)
                boxShown_(box);
            else
                box.myButtonsClick(0);
        });
        // The learner window before the book: closed with Exit, the learner staying "default".
        program_->learnerWindows().setShownHook([](QWidget& window) {
            if (auto* learners = qobject_cast<learners::FormUser*>(&window))
                learners->myButtonsClick(2);
        });
        ASSERT_TRUE(program_->start());
        auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        ASSERT_NE(startPage, nullptr);
        page_ = openPartOne(*startPage);
        ASSERT_NE(page_, nullptr);
        ASSERT_TRUE(testsupport::waitFor([&] { return fillsTheScreen(*page_) && hasTheFocus(*page_); }));
    }
    void TearDown() override {
        program_.reset();
        run_.reset();
    }

    // Waits, while `window` is up, until it stands above the page window; then closes it.
    bool checkAboveThePage(QWidget& window, const std::function<void()>& close) {
        const bool above = testsupport::waitFor([&] { return standsAbove(window, *page_); });
        close();
        return above;
    }

    std::unique_ptr<DemoRun> run_;
    std::unique_ptr<app::ProgramSetup> program_;
    std::function<void(skins::FormMessage&)> boxShown_;
    player::FormMain* page_ = nullptr;
};

// The note on the unit page ("How to use this book") and the tip on Lesson 2 open above the
// full-screen page, on screen, and the page keeps the focus.
TEST_F(PageWindowUnderAWindowManager, TheNotesOpenAboveThePage) {
    for (const char* pageCode : {"D0UAAq01", "D0U01L02"}) {
        SCOPED_TRACE(pageCode);
        page_->setCurrentUnitLessonPartAndPage(QString::fromLatin1(pageCode), 0, 0, true);
        const coursedata::PageObject* note =
            firstOfType(page_->context().document.objects(), coursedata::PageObjectType::Message);
        ASSERT_NE(note, nullptr);
        clickObject(*page_, *note);
        QPointer<player::FormShowMsg> popup;
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return (popup = visibleWindow<player::FormShowMsg>("FormShowMsg")) != nullptr; }));
        EXPECT_TRUE(testsupport::waitFor([&] { return popup && standsAbove(*popup, *page_); }));
        EXPECT_TRUE(testsupport::waitFor([&] { return popup && seenOnScreen(*popup); }));
        EXPECT_TRUE(hasTheFocus(*page_));
        QTest::mouseClick(popup, Qt::LeftButton);  // a click closes it
        ASSERT_TRUE(testsupport::waitFor([] { return visibleWindow<QWidget>("FormShowMsg") == nullptr; }));
    }
}

// The program's message box and the learner, dictionary, film and role-play windows the page
// window opens stand above it while they are up.
TEST_F(PageWindowUnderAWindowManager, TheWindowsThePageOpensStandAboveIt) {
    QStringList above;
    const auto note = [&](QWidget& window, const std::function<void()>& close) {
        if (checkAboveThePage(window, close))
            above << window.objectName();
    };
    boxShown_ = [&](skins::FormMessage& box) { note(box, [&] { box.myButtonsClick(1); }); };
    const auto closeIt = [&](QWidget& window) { note(window, [&] { window.close(); }); };
    program_->learnerWindows().setShownHook(closeIt);
    program_->dictionaryWindows().setShownHook(closeIt);
    program_->movieWindows().setShownHook(closeIt);
    program_->rolePlayWindows().setShownHook(closeIt);

    player::PageWindowControls& c = page_->controls();
    for (int button : {3, 4, 5, 2}) {  // clear the page (a question), details, progress, dictionary
        skins::Button* control = c.buttonControl.at(button);
        ASSERT_NE(control, nullptr) << button;
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
    }
    page_->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    for (coursedata::PageObjectType type : {coursedata::PageObjectType::Movie, coursedata::PageObjectType::RolePlay}) {
        const coursedata::PageObject* object = firstOfType(page_->context().document.objects(), type);
        ASSERT_NE(object, nullptr);
        clickObject(*page_, *object);
    }
    EXPECT_EQ(above, (QStringList{"FormMessage", "FormSendInfo", "FormProgressCheck", "FormVelmoraDic",
                                  "FormPlayMovieWMP", "FormRolePlayStart"}));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) starts no server.
    std::unique_ptr<testsupport::WindowManagerSession> session;
    if (!GTEST_FLAG_GET(list_tests)) {
        toolsInstalled() = testsupport::WindowManagerSession::missingTool(
                               {QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xprop")})
                               .isEmpty();
        session = std::make_unique<testsupport::WindowManagerSession>();
        whyNot() = session->start();
    } else {
        whyNot() = QStringLiteral("listing only");
    }
    return testsupport::runTests(argc, argv, whyNot().isEmpty());
}
