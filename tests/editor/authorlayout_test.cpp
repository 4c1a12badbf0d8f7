// The author's controls of the page window in design mode: every tool of the authoring panel
// and every button of the window's own for the author shows whole and takes its own clicks, in
// the small and the large layout alike.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "pageeditorfixture.h"
#include "support/uncovered.h"

namespace {

using namespace editortest;

class AuthorLayoutTest : public PageEditorTest, public ::testing::WithParamInterface<qint16> {};

// A control shows its whole caption when it is at least as wide as its caption needs.
bool showsWholeCaption(const QWidget& control) {
    return control.width() >= control.sizeHint().width();
}

TEST_P(AuthorLayoutTest, EveryToolOfTheAuthorTakesItsOwnClicks) {
    core::appState().edition.largeScreen = GetParam();
    buildDesignBook();
    open();
    player::PageWindowControls& controls = c();
    ASSERT_TRUE(controls.picture1->isVisible());
    const QList<QWidget*> tools = controls.picture1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(tools.size(), 18);
    QList<QWidget*> windowButtons = {controls.command2,
                                     controls.cmdSave,
                                     controls.cmdControlProps,
                                     controls.cmdDelCavFile,
                                     controls.cmdDelExtraControls,
                                     controls.checkReadonly,
                                     controls.cmdPrev,
                                     controls.cmdNext};
    for (QWidget* control : tools + windowButtons) {
        SCOPED_TRACE(control->objectName().toStdString() + " " +
                     control->property("text").toString().toStdString());
        ASSERT_TRUE(control->isVisible());
        EXPECT_TRUE(testsupport::takesItsOwnClicks(*control));
        EXPECT_TRUE(showsWholeCaption(*control));
        EXPECT_TRUE(form->rect().contains(QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size())));
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeLayout, AuthorLayoutTest, ::testing::Values(qint16{0}, qint16{1}));

}  // namespace
