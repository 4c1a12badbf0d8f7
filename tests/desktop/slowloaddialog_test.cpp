// The prompt shown while a sound is slow to open.
#include "desktop/dialogs/slowloaddialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "core/startup/programcaption.h"
#include "core/state/appstate.h"
#include "desktop/windows/windowowners.h"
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

// The prompt goes when its wait ends, whatever is up then: a window opened while it is up (the
// box that says why the sound cannot be played) is owned by the window under it, and stays when
// the prompt goes, before and after the main window is known.
TEST(SlowLoadDialog, AWindowOpenedWhileItIsUpDoesNotGoWithIt) {
    QWidget main;
    main.show();
    for (QWidget* known : {static_cast<QWidget*>(nullptr), &main}) {
        SCOPED_TRACE(known == nullptr ? "no main window" : "the main window");
        desktop::setMainWindow(known);
        auto prompt = desktop::showSlowLoadDialog(QStringLiteral("Waiting for the computer's sound system to answer…"));
        QProgressDialog* dialog = testsupport::shownSlowLoadPrompt();
        ASSERT_NE(dialog, nullptr);
        QWidget* owner = desktop::ownerWindow();
        EXPECT_NE(owner, dialog);
        QPointer<QWidget> box = new QWidget(owner, Qt::Dialog);
        prompt.reset();
        EXPECT_FALSE(box.isNull());
        delete box.data();
    }
    desktop::setMainWindow(nullptr);
}

}  // namespace
