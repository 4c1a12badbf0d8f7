// The page window and the program's message box as a new learner meets them on the demo
// course: minimising, the boxes, closing back to the start page, the page preview, the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "platform/media/waveaudio.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/audio/pageaudiocore.h"
#include "player/navigation/booknavigator.h"
#include "skins/button/button.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"

namespace {

using namespace demotest;

int visiblePageWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == QLatin1String("FormMain") && w->isVisible() ? 1 : 0;
    return count;
}

// The program on the demo course with Part One open; its sounds are heard on a private sound
// server.
class DemoPageWindow : public testsupport::WithPulseServer<> {
protected:
    void SetUp() override {
        WithPulseServer::SetUp();
        if (HasFatalFailure())
            return;
        program_ =
            std::make_unique<app::ProgramSetup>(kEdition, run_.programFolder(), [this] { ended_ = true; });
        boxes_ = std::make_unique<BoxAnswers>(*program_);
        ASSERT_TRUE(program_->start());
        startPage_ = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        ASSERT_NE(startPage_, nullptr);
        ASSERT_TRUE(testsupport::waitFor([&] { return boxes_->shown.contains(kTutorialQuestion); }));
        clickButton(startPage_->buttonPush(0));
        page_ = waitForPageWindow();
        ASSERT_NE(page_, nullptr);
    }
    void TearDown() override { EXPECT_FALSE(ended_); }

    DemoRun run_;
    bool ended_ = false;
    std::unique_ptr<app::ProgramSetup> program_;
    std::unique_ptr<BoxAnswers> boxes_;
    launcher::FormSelectBook* startPage_ = nullptr;
    player::FormMain* page_ = nullptr;
};

// Minimised (and given back by the task bar, or not), then a message box or two, then closed:
// the start page comes back, no page window stays or shows again without its skin, and the
// book opens again dressed and not minimised.
TEST_F(DemoPageWindow, ClosingAfterMinimiseAndAMessageBoxShowsTheStartPage) {
    for (const bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "restored before the boxes" : "boxes while minimised");
        player::PageWindowControls& c = page_->controls();
        clickButton(c.buttonControl.at(1));
        ASSERT_TRUE(testsupport::waitFor([&] { return page_->isMinimized(); }));
        if (restored) {
            // The learner went to another window; the task bar activates this one again, and it
            // comes back maximised.
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            ASSERT_TRUE(testsupport::waitFor([&] { return elsewhere.isActiveWindow(); }));
            page_->activateWindow();
            ASSERT_TRUE(testsupport::waitFor([&] { return !page_->isMinimized(); }));
        }
        const qsizetype before = boxes_->shown.size();
        clickButton(c.buttonControl.at(4));  // learner details: a window, cancelled
        clickButton(c.buttonControl.at(3));  // erase: a box asks first
        ASSERT_TRUE(testsupport::waitFor([&] { return boxes_->shown.size() == before + 2; }));

        clickButton(c.buttonControl.at(0));
        ASSERT_TRUE(testsupport::waitFor([&] { return startPage_->isVisible(); }));
        testsupport::runEventsFor(300);
        EXPECT_TRUE(startPage_->isVisible());
        EXPECT_FALSE(startPage_->isMinimized());
        EXPECT_EQ(visiblePageWindows(), 0);

        // The book opens again, dressed in its skin.
        clickButton(startPage_->buttonPush(0));
        player::FormMain* again = waitForPageWindow();
        ASSERT_EQ(again, page_);
        EXPECT_FALSE(again->isMinimized());
        EXPECT_FALSE(again->controls().pictureBackground->picture().isNull());
        EXPECT_TRUE(again->controls().cmdPrev->isHidden());
        EXPECT_TRUE(again->controls().checkReadonly->isHidden());
        EXPECT_FALSE(startPage_->isVisible());
    }
}

// The page window fitted to the screen keeps the size of its layout: it covers the screen, the
// window manager cannot make it smaller, and a double click on its background leaves it so.
TEST_F(DemoPageWindow, TheFittedWindowKeepsItsLayoutSize) {
    EXPECT_TRUE(page_->isFullScreen());
    EXPECT_EQ(page_->size(), QSize(1024, 768));
    EXPECT_EQ(page_->minimumSize(), QSize(1024, 768));
    QTest::mouseDClick(page_, Qt::LeftButton, {}, QPoint(500, 700));
    EXPECT_EQ(page_->size(), QSize(1024, 768));
    // The close button, the tools and the bottom bar lie inside the window.
    for (QWidget* control : {static_cast<QWidget*>(page_->controls().buttonControl.at(0)),
                             static_cast<QWidget*>(page_->controls().buttonControl.at(3)),
                             static_cast<QWidget*>(page_->controls().buttonNavigate.at(0))}) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(page_->rect().contains(QRect(control->mapTo(page_, QPoint(0, 0)), control->size())))
            << control->objectName().toStdString();
    }
}

// Space pauses the playing sound and plays it on, an arrow moves it half a second, wherever
// the focus stands in the window; F4 goes back to the start page.
TEST_F(DemoPageWindow, TheKeysDriveThePageSoundAndF4LeavesTheWindow) {
    page_->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    const coursedata::PageObject* sound =
        firstOfType(page_->context().document.objects(), coursedata::PageObjectType::Sound);
    ASSERT_NE(sound, nullptr);
    clickObject(*page_, *sound);
    auto* audio = dynamic_cast<player::PageAudioController*>(&page_->audio());
    ASSERT_NE(audio, nullptr);
    platform::WaveAudio& mci = audio->core().sounds().waveDevice();
    ASSERT_TRUE(testsupport::waitFor([&] { return mci.mode() == platform::mci::ModePlaying; }));

    page_->activateWindow();
    ASSERT_TRUE(testsupport::waitFor([&] { return page_->isActiveWindow(); }));
    QWidget* focus = page_->controls().cmdPageNumber.at(0);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_EQ(mci.mode(), platform::mci::ModePaused);
    const qint64 paused = mci.position();
    // With what the device says of the pause delivered, the sound is still paused where it was
    // (the click on the speaker left the audio buttons answering code, so an ended play would
    // have been stopped and rewound).
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(mci.mode(), platform::mci::ModePaused);
    EXPECT_EQ(mci.position(), paused);
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_TRUE(testsupport::waitFor([&] { return mci.mode() == platform::mci::ModePlaying; }));
    EXPECT_GE(mci.position(), paused);
    const qint64 before = mci.position();
    QTest::keyClick(focus, Qt::Key_Right);
    EXPECT_GE(mci.position(), before + 400);

    QTest::keyClick(focus, Qt::Key_F4);
    EXPECT_TRUE(testsupport::waitFor([&] { return startPage_->isVisible() && !page_->isVisible(); }));
}

}  // namespace
