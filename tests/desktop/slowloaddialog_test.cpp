// The prompt shown while a sound is slow to open.
#include "desktop/dialogs/slowloaddialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressDialog>

#include "platform/media/slowloadprompt.h"
#include "support/shownnames.h"
#include "support/shownslowloadprompt.h"

namespace {

// A sound's file name comes from the course: the prompt shows it as it is written.
TEST(SlowLoadDialog, NamesTheSoundAsItIsWritten) {
    const auto prompt = desktop::showSlowLoadDialog(QStringLiteral("/courses/") + testsupport::MarkupName + ".mp3");
    QProgressDialog* dialog = testsupport::shownSlowLoadPrompt();
    ASSERT_NE(dialog, nullptr);
    const QStringList shown = testsupport::labelsShowing(*dialog, testsupport::MarkupName + ".mp3");
    EXPECT_EQ(shown, QStringList{QStringLiteral("Opening the sound <b>Sara.mp3…")});
    EXPECT_FALSE(prompt->cancelled());
}

}  // namespace
