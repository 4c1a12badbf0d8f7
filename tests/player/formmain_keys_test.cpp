// The page window's keys: which reach the window, the editor and the controls, and when.

#include "formmainfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>

#include "core/editions/makerwebsite.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "desktop/browser/webbrowser.h"
#include "platform/files/winpath.h"
#include "player/display/pagedisplay.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/pagewindowopener.h"
#include "player/skins/programbitmaps.h"
#include "player/window/pagewindowkeys.h"
#include "player/window/toolpaneldrag.h"
#include "player/window/windowframe.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/wheel/mousewheel.h"
#include "support/fixturelibrary.h"

namespace {

using namespace formmaintest;
using player::FormMain;

// The window sees its keys before its controls: a page button with the focus does not swallow
// them, a text box that types them keeps them, and F4 goes back to the start page.
TEST_F(FormMainTest, TheWindowsKeysReachItBeforeItsControls) {
    openForKeys();
    if (HasFatalFailure())
        return;
    const auto press = [this](QWidget* focus, Qt::Key key) {
        focus->setFocus();
        neighbours.calls.clear();
        QTest::keyClick(focus, key);
        return neighbours.calls;
    };
    QWidget* pageButton = c().cmdPageNumber.at(0);
    EXPECT_EQ(press(pageButton, Qt::Key_Space), QStringList{"pauseOrPlayKey"});
    EXPECT_EQ(press(pageButton, Qt::Key_Left), QStringList{"stepKey back"});
    EXPECT_EQ(press(pageButton, Qt::Key_Right), QStringList{"stepKey forward"});
    EXPECT_EQ(press(pageButton, Qt::Key_Escape), QStringList{"requestRolePlayStop"});
    EXPECT_EQ(press(pageButton, Qt::Key_Return), QStringList{});

    // The unit number box types a space; the open edit box keeps the audio keys from acting.
    c().textUnitNumber->show();
    EXPECT_EQ(press(c().textUnitNumber, Qt::Key_Space), QStringList{});
    EXPECT_EQ(c().textUnitNumber->text(), QStringLiteral(" "));
    c().textBox->show();
    EXPECT_EQ(press(pageButton, Qt::Key_Space), QStringList{});
    c().textBox->hide();
    // Without a page sound that takes the keys (the media player's), and without speech
    // recognition, those keys do nothing.
    keysReachSound = false;
    core::appState().edition.speechRecoEnabled = false;
    EXPECT_EQ(press(pageButton, Qt::Key_Space), QStringList{});
    EXPECT_EQ(press(pageButton, Qt::Key_Escape), QStringList{});

    // F4: the start page comes back and the window unloads.
    EXPECT_TRUE(press(pageButton, Qt::Key_F4).contains(QStringLiteral("pageWindowClosed")));
    EXPECT_FALSE(form->isVisible());
}

// Space, the arrows and Esc act whatever control has the focus; a box that types keeps the keys
// it types and edits with (Space, the arrows) and leaves Esc and F4 to the window, also the word
// search, a combo box that would open its list on F4.
TEST_F(FormMainTest, TheWindowsKeysActWhateverControlHasTheFocus) {
    keysReachSound = true;
    core::appState().edition.speechRecoEnabled = true;
    buildStandardBook();
    struct Row {
        const char* control;
        std::function<QWidget*(player::PageWindowControls&)> find;
        bool types;  // a box that types
    };
    const Row rows[] = {
        {"page button", [](player::PageWindowControls& c) { return c.cmdPageNumber.at(0); }, false},
        {"tab", [](player::PageWindowControls& c) { return c.cmdTab.at(0); }, false},
        {"push button", [](player::PageWindowControls& c) { return c.cmdNext; }, false},
        {"page list", [](player::PageWindowControls& c) { return c.comboPageNumber; }, false},
        {"scroll bar", [](player::PageWindowControls& c) { return c.hScroll1; }, false},
        {"unit number box", [](player::PageWindowControls& c) { return c.textUnitNumber; }, true},
        {"word search", [](player::PageWindowControls& c) { return c.textwordSearch; }, true},
        {"browser", [](player::PageWindowControls& c) { return c.webBrowser1; }, true},
    };
    const auto press = [this](QWidget* focus, Qt::Key key) {
        focus->setFocus();
        neighbours.calls.clear();
        QTest::keyClick(focus, key);
        return neighbours.calls;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        open();
        form->activateWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
        QWidget* focus = row.find(c());
        ASSERT_NE(focus, nullptr);
        focus->setFocusPolicy(Qt::StrongFocus);
        focus->show();
        const QStringList none;
        EXPECT_EQ(press(focus, Qt::Key_Space), row.types ? none : QStringList{"pauseOrPlayKey"});
        EXPECT_EQ(press(focus, Qt::Key_Left), row.types ? none : QStringList{"stepKey back"});
        EXPECT_EQ(press(focus, Qt::Key_Right), row.types ? none : QStringList{"stepKey forward"});
        EXPECT_EQ(press(focus, Qt::Key_Escape), QStringList{"requestRolePlayStop"});
        EXPECT_TRUE(press(focus, Qt::Key_F4).contains(QStringLiteral("pageWindowClosed")));
        EXPECT_FALSE(form->isVisible());
    }
}

// The window's keys by state: the audio keys with a page sound that takes them (the wave device)
// and the edit box closed, Esc with speech recognition, F4 always; in design mode every key goes
// on to the editor after the window's own action, which it keeps.
TEST(PageKeyStepsTest, EachKeyActsInItsStateAndReachesTheEditorInDesignMode) {
    using player::PageWindowKey;
    constexpr int Space = 32, Left = 37, Right = 39, Escape = 27, F1 = 112, F4 = 115, F8 = 119, KeyS = 83;
    struct Row {
        const char* state;
        player::PageKeyState keys;
        std::map<int, PageWindowKey> acts;  // the keys that act; every other does nothing
    };
    const Row rows[] = {
        {"media player",
         {false, false, true, false},
         {{Escape, PageWindowKey::StopRolePlay}, {F4, PageWindowKey::BackToStartPage}}},
        {"MCI",
         {false, true, false, false},
         {{Space, PageWindowKey::PauseOrPlay},
          {Left, PageWindowKey::StepBack},
          {Right, PageWindowKey::StepForward},
          {F4, PageWindowKey::BackToStartPage}}},
        {"MCI, edit box open",
         {true, true, true, false},
         {{Escape, PageWindowKey::StopRolePlay}, {F4, PageWindowKey::BackToStartPage}}},
    };
    for (const Row& row : rows) {
        for (const bool design : {false, true}) {
            player::PageKeyState state = row.keys;
            state.designMode = design;
            for (const int key : {Space, Left, Right, Escape, F1, F4, F8, KeyS}) {
                SCOPED_TRACE(QStringLiteral("%1%2, key %3")
                                 .arg(row.state, design ? ", design" : "")
                                 .arg(key)
                                 .toStdString());
                const auto acting = row.acts.find(key);
                const player::PageKeySteps steps = player::pageKeySteps(key, state);
                EXPECT_EQ(steps.window, acting == row.acts.end() ? PageWindowKey::None : acting->second);
                EXPECT_EQ(steps.toEditor, design);
            }
        }
    }
}

// In design mode the window's own keys act first and the page editor's keys after them, on
// the same press: F4 brings the start page back and then reaches the editor (which chooses the
// fourth speaker), Space pauses the sound and reaches it too. Outside design mode the editor
// hears no key.
TEST_F(FormMainTest, InDesignModeTheWindowsKeysActBeforeTheEditors) {
    keysReachSound = true;
    buildStandardBook();
    const auto press = [this](Qt::Key key) {
        QWidget* focus = c().cmdPageNumber.at(0);
        focus->setFocus();
        neighbours.calls.clear();
        QTest::keyClick(focus, key);
        return neighbours.calls;
    };
    for (const bool design : {false, true}) {
        SCOPED_TRACE(design ? "design mode" : "learner");
        core::appState().modes.designMode = design;
        open();
        form->activateWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
        const QStringList toEditor = design ? QStringList{"pageKeyEvent 32"} : QStringList{};
        EXPECT_EQ(press(Qt::Key_Space), QStringList{"pauseOrPlayKey"} + toEditor);
        const QStringList f4 = press(Qt::Key_F4);
        const qsizetype closed = f4.indexOf(QStringLiteral("pageWindowClosed"));
        const qsizetype editor = f4.indexOf(QStringLiteral("pageKeyEvent 115"));
        EXPECT_GE(closed, 0);
        EXPECT_EQ(editor >= 0, design);
        if (design) {
            EXPECT_LT(closed, editor);
        }
        EXPECT_FALSE(form->isVisible());
    }
    core::appState().modes.designMode = false;
}

// After typing a word in the word search the learner clicks the page, or a picture button:
// Space, the arrows and Esc are the window's again.
TEST_F(FormMainTest, AClickOnThePageTakesTheKeysBackFromTheWordBox) {
    openForKeys();
    if (HasFatalFailure())
        return;
    // A key goes where the window system sends it: to the widget with the focus, else the window.
    const auto press = [this](Qt::Key key) {
        neighbours.calls.clear();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form.get(), key);
        return neighbours.calls;
    };
    QWidget* wordBox = c().textwordSearch;
    wordBox->show();
    // The learner typed into the word search: the box has the keys.
    const auto typeIntoWordBox = [&] {
        wordBox->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(wordBox->hasFocus());
        EXPECT_EQ(press(Qt::Key_Space), QStringList{});  // typed into the box
    };
    struct Row {
        const char* clicked;
        std::function<QWidget*()> control;
    };
    const Row rows[] = {
        {"the page", [this] { return static_cast<QWidget*>(c().pictureMain); }},
        {"a page button", [this] { return static_cast<QWidget*>(c().cmdPageNumber.at(0)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicked);
        typeIntoWordBox();
        QWidget* control = row.control();
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
        EXPECT_EQ(press(Qt::Key_Space), QStringList{"pauseOrPlayKey"});
        EXPECT_EQ(press(Qt::Key_Right), QStringList{"stepKey forward"});
        EXPECT_EQ(press(Qt::Key_Escape), QStringList{"requestRolePlayStop"});
    }
}

// A control of the window that records the keys that reach it.
struct KeyProbe : QWidget {
    using QWidget::QWidget;
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
    QList<int> keys;
};

// Outside design mode the window cancels the keys and the typed characters it did not act on,
// except where answers are checked: there typed characters go on, and every key while the
// edit box is open. A box that types keeps what it types all the same.
TEST_F(FormMainTest, TheLearnersKeysAreCancelledOutsideDesignMode) {
    buildStandardBook();
    open();
    auto* probe = new KeyProbe(form.get());
    probe->setFocusPolicy(Qt::StrongFocus);
    probe->show();
    struct Row {
        const char* mode;
        bool design;
        bool answers;
        bool editBoxOpen;
        bool keyGoesOn;   // Down, which types nothing
        bool charGoesOn;  // "a"
    };
    const Row rows[] = {
        {"learner", false, false, false, false, false},
        {"learner, edit box open, no answers", false, false, true, false, false},
        {"learner, answers", false, true, false, false, true},
        {"learner, answers, edit box open", false, true, true, true, true},
        {"author", true, false, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        core::appState().modes.designMode = row.design;
        core::appState().edition.checkAnswerEnabled = row.answers;
        c().textBox->setVisible(row.editBoxOpen);
        probe->keys.clear();
        probe->setFocus();
        QTest::keyClick(probe, Qt::Key_Down);
        QTest::keyClick(probe, Qt::Key_A);
        EXPECT_EQ(probe->keys.contains(Qt::Key_Down), row.keyGoesOn);
        EXPECT_EQ(probe->keys.contains(Qt::Key_A), row.charGoesOn);
    }
    c().textBox->hide();
    core::appState().modes.designMode = false;
    core::appState().edition.checkAnswerEnabled = false;
    c().textUnitNumber->show();
    c().textUnitNumber->setFocus();
    QTest::keyClicks(c().textUnitNumber, QStringLiteral("12"));
    EXPECT_EQ(c().textUnitNumber->text(), QStringLiteral("12"));
}

}  // namespace
