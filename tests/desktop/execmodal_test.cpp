#include "desktop/windows/execmodal.h"

#include <gtest/gtest.h>

#include <QDialog>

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

}  // namespace
