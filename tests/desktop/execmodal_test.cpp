#include "desktop/windows/execmodal.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "support/waiting.h"

namespace {

// The hook meets the dialog while it is up and modal, and what the hook answers is the result.
TEST(ExecModal, TheHookAnswersTheDialogWhileItIsUp) {
    QDialog dialog;
    bool sawItUp = false;
    const int result = desktop::execModal(dialog, [&](QWidget& shown) {
        sawItUp = &shown == &dialog && shown.isVisible() && shown.isModal();
        dialog.done(7);
    });
    EXPECT_TRUE(sawItUp);
    EXPECT_EQ(result, 7);
}

// A window that is not a dialog runs the same way: up and application-modal when the hook
// meets it, returning once its run is ended. A run ended while the window comes up (a window
// that unloads as it activates) returns at once, and the hook never meets that window, also
// when the events go on after the run.
TEST(ModalRun, RunsUntilItIsEndedAndHandsOverOnlyAWindowStillRunning) {
    for (const bool endedAsItComesUp : {false, true}) {
        SCOPED_TRACE(endedAsItComesUp ? "ended as it comes up" : "ended by the hook");
        QWidget window;
        desktop::ModalRun run;
        bool activated = false;
        int handedOver = 0;
        bool sawItUp = false;
        run.exec(
            window,
            [&] {
                activated = window.isVisible();
                if (endedAsItComesUp)
                    run.end();
            },
            [&](QWidget& shown) {
                ++handedOver;
                sawItUp =
                    &shown == &window && shown.isVisible() && shown.windowModality() == Qt::ApplicationModal;
                run.end();
            });
        EXPECT_TRUE(activated);
        bool eventsRan = false;
        QTimer::singleShot(0, [&] { eventsRan = true; });
        ASSERT_TRUE(testsupport::waitFor([&] { return eventsRan; }));
        EXPECT_EQ(handedOver, endedAsItComesUp ? 0 : 1);
        EXPECT_EQ(sawItUp, !endedAsItComesUp);
    }
}

}  // namespace
