// The prompt shown while a sound is slow to open.
#include "desktop/dialogs/slowloaddialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressDialog>

#include "core/startup/programcaption.h"
#include "core/state/appstate.h"
#include "platform/media/slowloadprompt.h"
#include "support/bookstate.h"
#include "support/shownnames.h"
#include "support/shownslowloadprompt.h"

namespace {

// A sound's file name comes from the course: the prompt shows its text as it is written.
TEST(SlowLoadDialog, ShowsItsTextAsItIsWritten) {
    const auto prompt =
        desktop::showSlowLoadDialog(QStringLiteral("Opening the sound ") + testsupport::MarkupName + ".mp3…");
    QProgressDialog* dialog = testsupport::shownSlowLoadPrompt();
    ASSERT_NE(dialog, nullptr);
    const QStringList shown = testsupport::labelsShowing(*dialog, testsupport::MarkupName + ".mp3");
    EXPECT_EQ(shown, QStringList{QStringLiteral("Opening the sound <b>Sara.mp3…")});
    EXPECT_FALSE(prompt->cancelled());
}

// Its title is the program's caption, as every other box's.
TEST(SlowLoadDialog, IsTitledWithTheProgramsCaption) {
    testsupport::setEdition(10, 6);
    const auto caption = core::getProgramCaption();
    ASSERT_TRUE(caption.has_value());
    const auto prompt = desktop::showSlowLoadDialog(QStringLiteral("Opening the sound Lesson1.wav…"));
    QProgressDialog* dialog = testsupport::shownSlowLoadPrompt();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), *caption);
    core::appState() = core::AppState();
}

}  // namespace
