#include "editor/editobject.h"

#include <QPlainTextEdit>
#include <QTest>

#include "core/state/appstate.h"
#include "editor/dialogs/formmemo.h"
#include "editor/pagetools/authortools.h"
#include "pageeditorfixture.h"
#include "support/fakeneighbours.h"
#include "support/fixturelibrary.h"

namespace {

using namespace editortest;
using editor::EditDialogRow;

// What the type table answers outside design mode and whether the press goes on.
TEST(EditDialogRowTest, TheTypeTable) {
    struct Case {
        T type;
        EditDialogRow::Opener opener;
        bool designOnly;
        bool writesDefault;
    };
    using O = EditDialogRow::Opener;
    const Case cases[] = {
        {T::Sound, O::Editor, true, true},    {T::Movie, O::Movie, true, false},
        {T::Memo, O::Editor, false, true},    {T::HyperLink, O::Editor, true, false},
        {T::Record, O::Speech, false, true},  {T::SoundHL, O::SoundLink, false, false},
        {T::RolePlay, O::Movie, true, true},  {T::Select, O::Select, false, false},
        {T::CheckBox, O::Editor, true, true}, {T::Picture, O::None, false, false},
        {T::Script, O::None, false, false},
    };
    for (const Case& c : cases) {
        const EditDialogRow row = editor::editDialogRow(static_cast<quint8>(c.type));
        EXPECT_EQ(row.opener, c.opener) << int(c.type);
        EXPECT_EQ(row.designOnly, c.designOnly) << int(c.type);
        EXPECT_EQ(row.writesDefault, c.writesDefault) << int(c.type);
    }
    EXPECT_EQ(editor::editDialogRow(17).opener, O::None);
}

class EditObjectTest : public PageEditorTest {
protected:
    // A memo at (20, 20) with its icon "Memo2_".
    void buildMemoPage() {
        PageObject memo = pageObject(T::Memo, 20, 20, 52, 52);
        memo.text = QStringLiteral("  old note ");
        memo.picID = QStringLiteral("Memo2_UP");
        memo.font.fontName = QStringLiteral("Arial");
        memo.font.fontSize = 12;
        buildDesignBook({{QStringLiteral("D0U01L01.Con"), {memo, pageObject(T::Box, 200, 200, 240, 240)}}});
    }
    // The dialogs are answered here: `answer` runs on the shown dialog.
    void answerWith(std::function<void(editor::FormMemo&)> answer) {
        view.dialogRunner = ([this, answer](QDialog& dialog) {
            dialog.show();
            auto* memo = qobject_cast<editor::FormMemo*>(&dialog);
            EXPECT_NE(memo, nullptr);
            if (memo != nullptr) {
                shownTag = memo->tag();
                answer(*memo);
            }
            return 0;
        });
    }
    skins::Button* myButton(editor::FormMemo& memo, int index) {
        return memo.findChild<skins::Button*>(QStringLiteral("MyButtons%1").arg(index));
    }
    QString shownTag;
};

// A right click on a memo opens the skinned memo dialog with its buttons at their table places;
// OK with a new text changes the memo on the page and in the saved file, and the record becomes
// the memo default.
TEST_F(EditObjectTest, OkChangesTheMemoOnThePageAndInTheFile) {
    buildMemoPage();
    open();
    answerWith([this](editor::FormMemo& memo) {
        EXPECT_EQ(myButton(memo, 0)->pos(), QPoint(63, 165));
        EXPECT_EQ(myButton(memo, 3)->pos(), QPoint(282, 0));
        EXPECT_EQ(memo.textMemo->geometry(), QRect(24, 44, 253, 112));
        EXPECT_EQ(memo.textMemo->toPlainText(), QStringLiteral("old note"));
        EXPECT_EQ(memo.chosenIcon(), 1);  // "Memo2_UP" preselected
        EXPECT_EQ(memo.buttonMyIcon[0]->pos(), QPoint(24, 21));
        memo.textMemo->setPlainText(QStringLiteral("new note"));
        memo.buttonMyIconClick(3);
        emit myButton(memo, 0)->click();
    });
    rightClick({30, 30});
    EXPECT_EQ(shownTag, QStringLiteral("OLD"));
    ASSERT_EQ(objects().size(), 2u);
    const PageObject& memo = objects()[0];
    EXPECT_EQ(memo.text, QStringLiteral("new note"));
    EXPECT_EQ(memo.picID, QStringLiteral("Memo4_UP"));
    EXPECT_EQ(memo.picDown, QStringLiteral("Memo4_Down"));
    EXPECT_EQ(memo.font.fontSize, 12);  // the stored size stays
    const coursedata::PageObjectList saved = objectsOnDisk(QStringLiteral("D0U01L01.Con"));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(coursedata::fieldText(saved[0].text), QStringLiteral("new note"));
    EXPECT_EQ(page->defaultPropValues()[3].text, QStringLiteral("new note"));
}

// Cancel, Exit and F4 write nothing but the default; Delete and OK on a blank text remove the memo
// from the page and the file.
struct MemoAnswer {
    const char* name;
    void (*answer)(editor::FormMemo&);
    bool removed;
};

void pressMyButton(editor::FormMemo& memo, int index) {
    emit memo.findChild<skins::Button*>(QStringLiteral("MyButtons%1").arg(index))->click();
}

const MemoAnswer kMemoAnswers[] = {
    {"cancel", [](editor::FormMemo& m) { pressMyButton(m, 1); }, false},
    {"exit", [](editor::FormMemo& m) { pressMyButton(m, 3); }, false},
    {"F4", [](editor::FormMemo& m) { QTest::keyClick(m.textMemo, Qt::Key_F4); }, false},
    {"delete", [](editor::FormMemo& m) { pressMyButton(m, 2); }, true},
    {"blankOk",
     [](editor::FormMemo& m) {
         m.textMemo->setPlainText(QStringLiteral("   "));
         pressMyButton(m, 0);
     },
     true},
};

class MemoAnswerTest : public EditObjectTest, public testing::WithParamInterface<MemoAnswer> {};

TEST_P(MemoAnswerTest, WritesOrRemoves) {
    const MemoAnswer& c = GetParam();
    buildMemoPage();
    open();
    ASSERT_EQ(objects().size(), 2u);
    const PageObject before = objects()[0];
    bool closed = false;
    answerWith([&](editor::FormMemo& memo) {
        c.answer(memo);
        closed = !memo.isVisible();
    });
    rightClick({30, 30});
    EXPECT_TRUE(closed);
    const coursedata::PageObjectList saved = objectsOnDisk(QStringLiteral("D0U01L01.Con"));
    if (c.removed) {
        EXPECT_EQ(objects().size(), 1u);
        EXPECT_EQ(saved.size(), 1u);
        EXPECT_TRUE(page->defaultPropValues()[3].lock);  // written, deleted as it is
    } else {
        ASSERT_EQ(objects().size(), 2u);
        EXPECT_EQ(objects()[0], before);
        EXPECT_EQ(page->defaultPropValues()[3], before);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MemoAnswerTest, testing::ValuesIn(kMemoAnswers),
                         [](const testing::TestParamInfo<MemoAnswer>& info) { return info.param.name; });

// A new memo: Cancel and F4 create nothing; OK creates it with the first icon when none matched.
TEST_F(EditObjectTest, NewMemo) {
    buildDesignBook();
    open();
    answerWith([](editor::FormMemo& memo) { QTest::keyClick(memo.textMemo, Qt::Key_F4); });
    editor->buttonToolsClick(1);
    click({300, 300});
    EXPECT_EQ(shownTag, QStringLiteral("New"));
    EXPECT_TRUE(objects().empty());
    answerWith([](editor::FormMemo& memo) {
        EXPECT_EQ(memo.chosenIcon(), 0);
        QTest::keyClicks(memo.textMemo, QString(300, u'x'));
        EXPECT_EQ(memo.textMemo->toPlainText().size(), 255);
        emit memo.findChild<skins::Button*>("MyButtons0")->click();
    });
    editor->buttonToolsClick(1);
    click({300, 300});
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0].text.size(), 255);
    EXPECT_EQ(objects()[0].font.fontSize, 8);
    EXPECT_EQ(objects()[0].font.fontName, QStringLiteral("Arial"));
}

// Rows whose dialog comes later say so; outside design mode a design-only row does nothing and
// ends the press, a Picture lets it go on.
TEST_F(EditObjectTest, LaterDialogsAndLearnerMode) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"),
                      {pageObject(T::Select, 20, 20, 60, 60), pageObject(T::HyperLink, 100, 20, 140, 60),
                       pageObject(T::Picture, 200, 20, 240, 60)}}});
    open();
    EXPECT_EQ(editor->editObject(0, 30, 30, {}), 1);
    ASSERT_NE(editor->authorTools().propertiesWindow(), nullptr);  // the properties editor beside the page
    EXPECT_TRUE(editor->authorTools().propertiesWindow()->isVisible());
    EXPECT_EQ(editor->editObject(2, 0, 0, {}), 0);
    core::appState().modes.designMode = false;
    EXPECT_EQ(editor->editObject(1, 0, 0, {}), 1);
    EXPECT_EQ(messages.count(QStringLiteral("The hyperlink dialog is not available yet.")), 0);
    EXPECT_EQ(editor->editObject(7, 0, 0, {}), 0);  // gone: nothing
}

// The frame dresses itself from the resource library; a bitmap the library lacks leaves its button
// in place without a picture, and a window without background keeps its design size. A press at
// x 0 keeps no grab point, so the window does not follow the pointer.
TEST_F(EditObjectTest, TheSkinnedFrame) {
    testsupport::FixtureLibrary library;
    library
        .addPicture(QStringLiteral("MainForm_Tools_Text_Background1"),
                    testsupport::solidImage(310, 210, 0xff8080))
        .addPicture(QStringLiteral("MainForm_Tools_Text_Ok_Up"), testsupport::solidImage(40, 20, 0x00ff00));
    editor::DialogSettings settings;
    settings.resources = library.open(workspace.filePath(QStringLiteral("skin.dll")));
    ASSERT_NE(settings.resources, nullptr);
    PageObject record;
    {
        editor::FormMemo memo(record, settings);
        EXPECT_EQ(memo.size(), QSize(310, 210));
        EXPECT_EQ(memo.findChild<skins::Button*>("MyButtons0")->size(), QSize(40, 20));
        EXPECT_EQ(memo.findChild<skins::Button*>("MyButtons1")->pos(), QPoint(129, 165));
        EXPECT_EQ(memo.findChild<skins::Button*>("MyButtons1")->toolTip(), QStringLiteral("Cancel"));
        memo.show();
        const QPoint start = memo.pos();
        QTest::mousePress(&memo, Qt::LeftButton, {}, QPoint(0, 100));
        QMouseEvent drag(QEvent::MouseMove, QPointF(0, 100), memo.mapToGlobal(QPointF(50, 150)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&memo, &drag);
        EXPECT_EQ(memo.pos(), start);
        QTest::mouseRelease(&memo, Qt::LeftButton, {}, QPoint(0, 100));
        QTest::mousePress(&memo, Qt::LeftButton, {}, QPoint(5, 100));
        EXPECT_EQ(memo.grabOffset(), QPoint(5, 100));
    }
    editor::FormMemo bare(record, {});
    EXPECT_EQ(bare.size(), QSize(300, 200));
}

// While voice commands are on, the memo dialog registers its words as it is shown and binds
// its buttons, its icons and its edit box to them: a dictated phrase follows the text after
// one blank, an icon word picks that icon, a closing word presses Exit.
TEST(SkinnedDialogVoiceTest, MemoBindsItsSpokenWords) {
    editor::DialogSettings voiceOn;
    voiceOn.voiceCommandsOn = true;
    testsupport::FakeNeighbours hub;
    PageObject record;
    editor::FormMemo memo(record, voiceOn, &hub);
    memo.show();
    EXPECT_EQ(hub.calls.join(u'|'),
              QStringLiteral("setVoiceCommand Ok/Cancel/Delete/Blue/Red/Yellow/Green/Exit "
                             "Window/Close window/Close/Exit/ 12 1"));
    const contracts::VoiceCommandBinding& binding = hub.voiceBindings[12];
    ASSERT_TRUE(binding.dictation);

    memo.textMemo->setPlainText(QStringLiteral("old note"));
    binding.dictation(QStringLiteral("new words"));
    EXPECT_EQ(memo.textMemo->toPlainText(), QStringLiteral("old note new words"));
    binding.actions.at(QStringLiteral("pick ButtonMyIcon"))(2);
    EXPECT_EQ(memo.chosenIcon(), 2);
    binding.actions.at(QStringLiteral("click MyButtons"))(3);
    EXPECT_FALSE(memo.isVisible());
}

// The key table of the skinned dialogs by dialog and mode.
TEST(DialogKeysTest, ByDialogAndMode) {
    using editor::DialogKeyAction;
    using K = editor::SkinnedDialogKind;
    struct Case {
        K kind;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool design;
        bool inBox;
        DialogKeyAction action;
    };
    const Case cases[] = {
        {K::FormText, Qt::Key_F4, Qt::ShiftModifier, false, false, DialogKeyAction::CloseWithoutOk},
        {K::FormText, Qt::Key_Escape, {}, true, false, DialogKeyAction::Cancel},
        {K::FormText, Qt::Key_Escape, {}, false, false, DialogKeyAction::None},
        {K::FormTextBox, Qt::Key_Return, Qt::ShiftModifier, true, false, DialogKeyAction::Ok},
        {K::FormText, Qt::Key_Delete, Qt::ShiftModifier, true, false, DialogKeyAction::Delete},
        {K::FormText, Qt::Key_Return, {}, false, true, DialogKeyAction::Ok},
        {K::FormText, Qt::Key_Return, {}, true, true, DialogKeyAction::None},
        {K::FormText, Qt::Key_Return, Qt::ControlModifier, true, true, DialogKeyAction::Ok},
        {K::FormMemo, Qt::Key_A, Qt::ControlModifier, false, true, DialogKeyAction::SelectAll},
        {K::FormMemo, Qt::Key_Escape, {}, true, true, DialogKeyAction::Cancel},
        {K::FormMemo, Qt::Key_Escape, {}, false, false, DialogKeyAction::Cancel},
        {K::FormCheck, Qt::Key_F4, {}, true, false, DialogKeyAction::CloseWithoutOk},
        {K::FormCheckBox, Qt::Key_F4, {}, true, false, DialogKeyAction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::dialogKeyAction(c.kind, {c.key, c.modifiers, c.design, c.inBox}), c.action)
            << c.key << " " << static_cast<int>(c.kind);
    EXPECT_EQ(editor::dialogSkin(K::FormCheckBox).buttons[3].top, 205);
    EXPECT_EQ(editor::dialogSkin(K::FormCheck).buttons.size(), 10u);
}

}  // namespace

namespace {

using namespace editortest;

// The editor's keys and the duplicate at a point on the page window.
TEST_F(PageEditorTest, DuplicatesAndSpeakerKeys) {
    PageObject box = pageObject(T::CheckBox, 10, 20, 25, 35);
    box.text = QStringLiteral("7");
    PageObject box2 = box;
    box2.left = 40;
    box2.right = 55;
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {box, box2}}});
    open();
    EXPECT_TRUE(editor->pageKeyEvent({119, {}, false}));  // F8
    ASSERT_EQ(objects().size(), 4u);
    EXPECT_EQ(objects()[2].text, QStringLiteral("8"));
    EXPECT_EQ(objects()[2].left, 40);
    EXPECT_EQ(objects()[2].top, 41);

    messages.answers = {1};
    EXPECT_TRUE(editor->pageKeyEvent({115, {}, false}));  // F4: speaker 4, the page stays
    EXPECT_EQ(messages.count(QStringLiteral("Character ID Set To :4")), 1);
    EXPECT_EQ(sounds.selectedRole(), 4);

    // A Text as the last object: Shift+Ctrl on free page puts its copy at the point.
    page->document().appendObject(pageObject(T::Text, 300, 300, 340, 320));
    press({500, 400}, Qt::ShiftModifier | Qt::ControlModifier);
    release({500, 400}, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(objects().size(), 6u);
    EXPECT_EQ(objects()[5].type, static_cast<quint8>(T::Text));
    EXPECT_EQ(rectOf(objects()[5]).topLeft(), QPoint(500, 400));
    EXPECT_EQ(rectOf(objects()[5]).size(), rectOf(objects()[4]).size());
}

}  // namespace
