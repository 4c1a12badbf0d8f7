// The author's controls of the page window in design mode: every tool of the authoring panel
// and every button of the window's own for the author shows whole and takes its own clicks, in
// the small and the large layout alike.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "quietparts.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/picturewidget.h"
#include "support/designbookfixture.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/silentwaveaudio.h"
#include "support/uncovered.h"

namespace {

// The page window on the design-mode book, in the small or the large layout.
class AuthorLayoutTest : public DesignBookFixture, public ::testing::WithParamInterface<qint16> {
protected:
    void TearDown() override {
        form.reset();
        DesignBookFixture::TearDown();
    }
    void open() {
        player::FormMainServices services{*paths, *settings, messages, *clips};
        quietparts::skin(services);
        quietparts::audio(services);
        form = std::make_unique<player::FormMain>(services, neighbours.neighbours());
        form->showForCurrentBook();
    }
    player::PageWindowControls& c() { return form->controls(); }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    std::unique_ptr<player::FormMain> form;
};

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

// The author's read-outs round the page's foot (the file name last chosen, the meaning of the
// line pointed at, the audio position) take their own clicks, share no pixel with another
// control of the window, whether shown now or by a page with audio, and lie on the page only
// in the strip of the author's column beside the panel.
TEST_P(AuthorLayoutTest, TheAuthorsReadOutsLeaveThePageAndTheToolsFree) {
    core::appState().edition.largeScreen = GetParam();
    buildDesignBook();
    open();
    player::PageWindowControls& controls = c();
    const QRect page = controls.pictureMain->geometry();
    const int columnLeft = controls.command2->x();
    QList<QWidget*> others = {controls.hScrollAudio};
    for (int i = 0; i < controls.buttonAudio.count(); ++i)
        others << controls.buttonAudio.at(i);
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && control != controls.pictureBackground && control != controls.pictureMain)
            others << control;
    for (QWidget* box : {static_cast<QWidget*>(controls.text1), static_cast<QWidget*>(controls.labelMeaning2),
                         static_cast<QWidget*>(controls.labelPos)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(testsupport::takesItsOwnClicks(*box));
        EXPECT_TRUE(form->rect().contains(box->geometry()));
        EXPECT_TRUE(!box->geometry().intersects(page) || box->x() >= columnLeft);
        for (QWidget* other : others) {
            if (other == box || other == nullptr)
                continue;
            EXPECT_FALSE(box->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeLayout, AuthorLayoutTest, ::testing::Values(qint16{0}, qint16{1}));

}  // namespace
