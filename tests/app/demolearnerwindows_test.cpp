// What the start page and the page window ask of the learner windows, in the real program on
// the demo course: the settings button opens the settings dialog, whose "Ok" stores the player
// options that a second opening shows; the first book of the run shows the learner window
// once, which leaves the built-in learner current and notes that it was shown.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "learners/settings/formsettings.h"
#include "support/waiting.h"

namespace {

using namespace demotest;

TEST(DemoLearnerWindows, SettingsAreStoredOnOkAndTheLearnerWindowShowsOncePerRun) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    struct Opening {
        int tabs = 0;
        int engines = 0;
        bool transitionOff = false;
    };
    std::vector<Opening> openings;
    int learnerWindows = 0;
    program.learnerWindows().setShownHook([&](QWidget& window) {
        if (auto* users = qobject_cast<learners::FormUser*>(&window)) {
            ++learnerWindows;
            users->myButtonsClick(2);
            return;
        }
        auto* settings = qobject_cast<learners::FormSettings*>(&window);
        ASSERT_NE(settings, nullptr);
        Opening opening;
        opening.tabs = settings->tabCount();
        opening.transitionOff = settings->optionTransition(1)->isChecked();
        settings->tabClick(settings->tabCount());
        opening.engines = settings->listEngines()->count();
        openings.push_back(opening);
        if (openings.size() == 1) {
            settings->optionTransition(1)->setChecked(true);
            settings->cmdOkClick();
        } else {
            settings->cmdCancelClick();
        }
    });
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.shown.contains(kTutorialQuestion); }));

    startPage->cmdSettingsClick();
    startPage->cmdSettingsClick();
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0].tabs, core::appState().edition.speechRecoEnabled    ? 5
                                : core::appState().edition.checkAnswerEnabled ? 4
                                                                              : 3);
    EXPECT_FALSE(openings[0].transitionOff);
    EXPECT_TRUE(openings[1].transitionOff);
    if (openings[0].tabs == 5) {
        EXPECT_EQ(openings[0].engines, static_cast<int>(platform::installedSpeechEngines().size()));
    }
    EXPECT_FALSE(boxes.shown.contains(QStringLiteral("The settings window is not available yet.")));

    startPage->buttonPushClick(0);
    ASSERT_NE(waitForPageWindow(), nullptr);
    EXPECT_EQ(learnerWindows, 1);
    EXPECT_TRUE(core::appState().userFormShown);
    EXPECT_EQ(core::appState().currentUser, QStringLiteral("default"));
}

}  // namespace
