/*
 * Checks, without real dialogs or hardware, how the start-up checks react to a speech component's
 * status and to the user's answers, and how display modes are remembered and restored. The
 * component tests share a fixture: a test sets the probe's status and the queued answers, runs a
 * check, then reads the boxes shown and whether the exit object has ended. The display tests need
 * no fixture and mostly use a fake that records each change request.
 */
#include <gtest/gtest.h>

#include "core/checks/componentchecks.h"
#include "core/checks/componentprobe.h"
#include "core/checks/displaymodes.h"
#include "core/startup/programexit.h"
#include "corefixture.h"
#include "platform/fonts/programfonts.h"
#include "support/fakemessageboxes.h"

namespace {

// Reports whatever status a test puts in its public field, starting as present, so a check can be
// rerun with another result on the same objects.
class FakeProbe : public core::ComponentProbe {
public:
    core::ComponentStatus speechRecognizer() const override { return speech; }
    core::ComponentStatus speech{true, {}, QStringLiteral("speech-packages")};
};

class ComponentChecksTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Comes after the base SetUp, which prepares the state that paths belongs to, and before
        // the checks, which take a reference to this object.
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
        checks = std::make_unique<core::ComponentChecks>(messages, *exit, probe);
    }
    testsupport::FakeMessageBoxes messages;
    platform::ProgramFonts fonts;
    FakeProbe probe;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::ComponentChecks> checks;
};

TEST_F(ComponentChecksTest, SpeechEngineQuestionEndsTheProgramOnOk) {
    EXPECT_FALSE(checks->checkSpeechEngine());
    EXPECT_TRUE(messages.shown.empty());

    probe.speech = {false, QStringLiteral("no model"), QStringLiteral("speech-packages")};
    // Answer 2 turns the question down: one box is shown and the program goes on.
    messages.answers = {2};
    EXPECT_FALSE(checks->checkSpeechEngine());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, core::checktext::SpeechQuestion);
    EXPECT_EQ(messages.shown[0].buttonsOrStyle, -3355);
    EXPECT_FALSE(exit->hasEnded());

    // The list of shown boxes keeps growing: one from the refusal plus the question and the
    // install instructions makes three, so the instructions are at index 2. The return value is
    // false in every case here; only hasEnded tells the outcomes apart.
    messages.answers = {1, 1};
    EXPECT_FALSE(checks->checkSpeechEngine());
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_TRUE(messages.shown[2].text.contains(QStringLiteral("Install speech-packages")));
    EXPECT_TRUE(exit->hasEnded());
}

TEST_F(ComponentChecksTest, ResolutionWarningCancelEnds) {
    messages.answers = {1, 1};
    checks->warnScreenResolution();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QStringLiteral("For better resolution set your windows reolution to : 1024x768\r\n")));
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("Screen resolution warning!"));
    EXPECT_EQ(messages.shown[1].buttonsOrStyle, core::msgbox::OkCancel | core::msgbox::Exclamation);
    EXPECT_FALSE(exit->hasEnded());

    // The first answer goes to the plain text box, the second to the OK/Cancel box, where 2 is
    // Cancel.
    messages.answers = {1, 2};
    checks->warnScreenResolution();
    EXPECT_TRUE(exit->hasEnded());
}

class FakeDisplay : public core::DisplaySettings {
public:
    QSize currentSize() const override { return current; }
    int changeDisplaySettings(const QSize& size, bool testOnly) override {
        calls.push_back({size, testOnly});
        // A tested or refused request is recorded but leaves the size alone.
        if (!testOnly && answer == core::dispchange::Successful)
            current = size;
        return answer;
    }
    QSize current{1024, 768};
    int answer = core::dispchange::Successful;
    std::vector<std::pair<QSize, bool>> calls;
};

TEST(DisplayModes, RestoresTheRememberedSizeWhenThePlatformAcceptsIt) {
    FakeDisplay display;
    core::DisplayModes modes(display);

    modes.restoreDisplayMode();  // nothing remembered yet
    EXPECT_TRUE(display.calls.empty());

    // The size is remembered even though the result is false, which the restore below relies on.
    EXPECT_FALSE(modes.rememberScreenSize());  // 1024 by 768 is larger than 800 by 600
    display.current = QSize(800, 600);
    modes.restoreDisplayMode();
    EXPECT_EQ(display.current, QSize(1024, 768));
    ASSERT_EQ(display.calls.size(), 2u);
    EXPECT_TRUE(display.calls[0].second);  // tested before it is applied
    EXPECT_FALSE(display.calls[1].second);
    modes.restoreDisplayMode();  // already there
    EXPECT_EQ(display.calls.size(), 2u);

    display.current = QSize(800, 600);
    display.answer = core::dispchange::BadMode;
    modes.restoreDisplayMode();  // refused when tested: not applied
    // Only the test call was added, taking the count from 2 to 3.
    EXPECT_EQ(display.calls.size(), 3u);
    EXPECT_EQ(display.current, QSize(800, 600));

    core::DisplayModes small(display);
    EXPECT_TRUE(small.rememberScreenSize());
    display.current = QSize(1024, 600);
    EXPECT_TRUE(small.rememberScreenSize());  // 600 high is small enough
}

TEST(DisplayModes, TheDesktopScreenIsNeverSwitched) {
    core::ScreenDisplaySettings screen;
    const QSize current = screen.currentSize();
    EXPECT_EQ(screen.changeDisplaySettings(current, true), core::dispchange::Successful);
    // Even a real request, not just a test, is refused for a size one pixel larger each way.
    EXPECT_EQ(screen.changeDisplaySettings(current + QSize(1, 1), false), core::dispchange::BadMode);
}

}  // namespace
