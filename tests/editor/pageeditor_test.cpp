#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "pageeditorfixture.h"
#include "support/learnerdatatakenover.h"
#include "support/logcapture.h"

namespace {

using namespace editortest;

// The tool bar's Rectangle tool draws a box by press, drag and release; the release saves it.
TEST_F(PageEditorTest, TheBoxToolDrawsABoxAndTheReleaseSavesIt) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::Box, 20, 20, 60, 60)}}});
    open();
    ASSERT_EQ(page->pageCode(), QStringLiteral("D0U01L01"));
    ASSERT_EQ(objects().size(), 1u);
    editor->buttonToolsClick(4);
    EXPECT_TRUE(editor->toolActive());
    hover({300, 300});
    press({300, 300});
    EXPECT_EQ(pointer(), Shape::SizeNWSE);
    dragTo({330, 320});
    dragTo({360, 350});
    release({360, 350});
    ASSERT_EQ(objects().size(), 2u);
    const PageObject& box = objects().back();
    EXPECT_EQ(box.type, static_cast<quint8>(T::Box));
    EXPECT_EQ(rectOf(box), QRect(QPoint(300, 300), QPoint(360, 350)));
    EXPECT_EQ(box.fileType, 2);  // the active kind: the Check Answers button is up
    EXPECT_EQ(box.font.fontSize, 8);
    EXPECT_FALSE(editor->toolActive());
    EXPECT_EQ(pointer(), Shape::Default);
    const coursedata::PageObjectList saved = objectsOnDisk(QStringLiteral("D0U01L01.var"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], box);
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.Con")).size(), 1u);
}

// A release whose save cannot write the page's files says so once, in the program's box,
// naming the files; every file of the page stays as it was.
TEST_F(PageEditorTest, AReleaseWhoseSaveFailsSaysSoOnceAndLeavesThePageFilesAsTheyWere) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::Box, 20, 20, 60, 60)}}});
    open();
    editor->buttonToolsClick(4);
    drag({300, 300}, {360, 350});
    ASSERT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.var")).size(), 1u);
    ASSERT_TRUE(messages.shown.empty());

    // The course's folder of authored files is a file now: nothing can be written there.
    const QString courseFolder = workspace.filePath(QStringLiteral("disc/123.tzh/UNI"));
    ASSERT_TRUE(QDir(courseFolder).removeRecursively());
    workspace.writeFile(QStringLiteral("disc/123.tzh/UNI"), "not a folder");
    editor->buttonToolsClick(4);
    drag({400, 300}, {460, 350});
    ASSERT_EQ(objects().size(), 3u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("The page D0U01L01 could not be saved in:")));
    EXPECT_TRUE(messages.shown[0].text.contains(learnerFolder + QStringLiteral("/D0U01L01.var")));
    EXPECT_TRUE(messages.shown[0].text.contains(courseFolder + QStringLiteral("/D0U01L01.Con")));
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.var")).size(), 1u);
    EXPECT_TRUE(page->document().isModified());
}

TEST_F(PageEditorTest, ALeftEdgeDraggedPastTheRightWhileScrolledLeavesANormalisedBox) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::Box, 300, 100, 400, 200)}}});
    open();
    view.setHScrollValue(100);
    ASSERT_EQ(view.h.value, 100);
    hover({200, 150});  // the box's left edge, page x 300
    EXPECT_EQ(pointer(), Shape::SizeWE);
    press({200, 150});
    dragTo({280, 150});
    EXPECT_EQ(rectOf(objects()[0]), QRect(QPoint(380, 100), QPoint(400, 200)));
    dragTo({350, 150});
    release({350, 150});
    EXPECT_EQ(rectOf(objects()[0]), QRect(QPoint(400, 100), QPoint(450, 200)));
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.Con")).at(0), objects()[0]);
}

TEST_F(PageEditorTest, AHyperLinkMovesOnlyWithCtrlAlone) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::HyperLink, 50, 250, 150, 280)}}});
    open();
    const QRect start(QPoint(50, 250), QPoint(150, 280));
    drag({100, 265}, {130, 295});
    EXPECT_EQ(rectOf(objects()[0]), start);
    drag({100, 265}, {130, 295}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rectOf(objects()[0]), start);
    drag({100, 265}, {130, 295}, Qt::AltModifier);
    EXPECT_EQ(rectOf(objects()[0]), start);
    drag({100, 265}, {130, 295}, Qt::ControlModifier);
    EXPECT_EQ(rectOf(objects()[0]), start.translated(30, 30));
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.Con")).at(0).left, 80);
}

// The grips a hover offers and withholds: a withheld grip leaves no grip to press, also when
// the object hovered before offered one.
TEST_F(PageEditorTest, AWithheldGripTakesNoGripOfTheObjectBefore) {
    buildDesignBook(
        {{QStringLiteral("D0U01L01.Con"),
          {pageObject(T::Box, 300, 100, 400, 200), pageObject(T::HyperLink, 50, 250, 150, 280)}}});
    open();
    hover({400, 150});  // the box's right edge
    EXPECT_EQ(pointer(), Shape::SizeWE);
    hover({150, 265});  // the link's right edge, without Ctrl
    EXPECT_EQ(pointer(), Shape::Default);
    EXPECT_EQ(editor->state().pointer.resizeDirection, editor::OnObject);
    drag({150, 265}, {250, 265});
    EXPECT_EQ(rectOf(objects()[0]), QRect(QPoint(300, 100), QPoint(400, 200)));
    EXPECT_EQ(rectOf(objects()[1]), QRect(QPoint(50, 250), QPoint(150, 280)));
    hover({100, 265});  // inside the link: the link hand
    EXPECT_EQ(pointer(), Shape::LinkHand);
    hover({150, 265}, Qt::ControlModifier);  // with Ctrl alone the grip is offered
    EXPECT_EQ(pointer(), Shape::SizeWE);
    drag({150, 265}, {250, 265}, Qt::ControlModifier);
    EXPECT_EQ(rectOf(objects()[1]), QRect(QPoint(50, 250), QPoint(250, 280)));
}

TEST_F(PageEditorTest, AnArmedToolOnAnObjectIsRefused) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::Box, 300, 100, 400, 200)}}});
    open();
    editor->cmdObjectClick(17);
    ASSERT_TRUE(editor->toolActive());
    click({350, 150});
    EXPECT_EQ(messages.count(kToolOnObject), 1);
    EXPECT_EQ(objects().size(), 1u);
    EXPECT_FALSE(editor->toolActive());
    click({500, 300});  // disarmed: nothing is created on free page area either
    EXPECT_EQ(objects().size(), 1u);
}

TEST_F(PageEditorTest, PanningStopsAtTheScrollLimits) {
    buildDesignBook();
    open();
    const int hMax = view.h.max;
    const int vMax = view.v.max;
    ASSERT_GT(hMax, 0);
    ASSERT_GT(vMax, 0);
    press({600, 400});
    dragTo({590, 395});
    EXPECT_EQ(view.h.value, 10);
    EXPECT_EQ(view.v.value, 5);
    dragTo({20, 20});
    EXPECT_EQ(view.h.value, hMax);
    EXPECT_EQ(view.v.value, vMax);
    dragTo({679, 411});
    EXPECT_EQ(view.h.value, 0);
    EXPECT_EQ(view.v.value, 0);
    release({679, 411});
}

// A Record press makes the object and the learner's recording at once, with the next free
// number; when every number is taken, nothing is made and the author is told.
TEST_F(PageEditorTest, ARecordPressCreatesTheObjectAndItsRecording) {
    buildDesignBook();
    workspace.writeFile(QStringLiteral("program/Res/default/D0U01L01R004.wav"), QByteArray("mine"));
    open();
    editor->buttonToolsClick(6);
    click({500, 300});
    ASSERT_EQ(objects().size(), 1u);
    const PageObject& record = objects()[0];
    EXPECT_EQ(record.type, static_cast<quint8>(T::Record));
    EXPECT_EQ(coursedata::fieldText(record.text), QStringLiteral("D0U01L01R005"));
    EXPECT_EQ(coursedata::fieldText(record.picID), QStringLiteral("MIc1_Up"));
    QFile wave(learnerFolder + QStringLiteral("/D0U01L01R005.wav"));
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    EXPECT_EQ(wave.readAll(), recordingTemplate());
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.var")).size(), 1u);

    workspace.writeFile(QStringLiteral("program/Res/default/D0U01L01R999.wav"), QByteArray("mine"));
    editor->buttonToolsClick(6);
    click({400, 300});
    EXPECT_EQ(objects().size(), 1u);
    EXPECT_EQ(messages.count(QStringLiteral(
                  "Every recording number of this page is taken: no new recording can be made here.")),
              1);
    QFile last(learnerFolder + QStringLiteral("/D0U01L01R999.wav"));
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), QByteArray("mine"));
}

// A Record press in learner data that another program took meanwhile (the lock file deleted, the
// new one locked by that program) copies no recording into the learner's folder, as no other
// write goes there; the log names that program.
TEST_F(PageEditorTest, ARecordPressCopiesNoRecordingIntoLearnerDataAnotherProgramTook) {
    buildDesignBook();
    open();
    testsupport::LearnerDataTakenOver data(workspace.filePath(QStringLiteral("program/Res")));
    ASSERT_TRUE(data.keepAndLose());
    testsupport::LogCapture log;
    editor->buttonToolsClick(6);
    click({500, 300});
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(coursedata::fieldText(objects()[0].text), QStringLiteral("D0U01L01R001"));
    EXPECT_FALSE(QFileInfo::exists(learnerFolder + QStringLiteral("/D0U01L01R001.wav")));
    EXPECT_TRUE(log.lines()
                    .filter(QStringLiteral("recording template"))
                    .join(u'\n')
                    .contains(QLatin1String(testsupport::LearnerDataTakenOver::OtherProgram)))
        << log.lines().join(u'\n').toStdString();
}

// The properties editor's Delete on a select area: the area leaves the page and the file, its
// members stay; an index that is gone deletes nothing.
TEST_F(PageEditorTest, DeleteSelectBoxTakesTheAreaAway) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::Box, 120, 120, 140, 140)}}});
    open();
    editor->cmdObjectClick(17);
    drag({100, 100}, {200, 200});
    ASSERT_EQ(objects().size(), 2u);
    ASSERT_EQ(objects()[1].type, static_cast<quint8>(T::Select));
    page->currentObject().lock = true;
    editor->deleteSelectBox(7);
    EXPECT_EQ(objects().size(), 2u);
    editor->deleteSelectBox(1);
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0].type, static_cast<quint8>(T::Box));
    EXPECT_TRUE(objectsOnDisk(QStringLiteral("D0U01L01.var")).empty());
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.Con")).size(), 1u);
}

// Text, TextBox, Memo and CheckBox are made in their dialog: one closed without OK makes
// nothing, even with a text typed.
TEST_F(PageEditorTest, DialogTypesWaitForTheirDialog) {
    buildDesignBook();
    open();
    QStringList shown;
    view.dialogRunner = ([&shown](QDialog& dialog) {
        dialog.show();
        shown << dialog.objectName();
        if (auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Text1")))
            text->setPlainText(QStringLiteral("typed"));
        // Cancel: the memo's button 1, the text and check-box dialogs' button 4.
        const bool memo = dialog.objectName() == QStringLiteral("FormMemo");
        dialog.findChild<skins::Button*>(QStringLiteral("MyButtons%1").arg(memo ? 1 : 4))->click();
        return 0;
    });
    editor->buttonToolsClick(0);
    click({300, 300});
    editor->buttonToolsClick(1);
    click({300, 300});
    editor->cmdObjectClick(19);
    click({300, 300});
    EXPECT_EQ(shown, (QStringList{"FormText", "FormMemo", "FormCheckBox"}));
    EXPECT_TRUE(objects().empty());
    EXPECT_TRUE(objectsOnDisk(QStringLiteral("D0U01L01.var")).empty());
}

// The CheckBox tool with 3 boxes of 14 pixels and the gap 10: three boxes in a column, one
// group name.
TEST_F(PageEditorTest, TheCheckBoxToolMakesAColumnInItsDialog) {
    buildDesignBook();
    open();
    view.dialogRunner = ([](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QComboBox*>(QStringLiteral("ComboTotalQuestion"))
            ->setCurrentText(QStringLiteral("3"));
        dialog.findChild<skins::Button*>(QStringLiteral("MyButtons3"))->click();
        return 0;
    });
    editor->cmdObjectClick(19);
    click({100, 50});
    ASSERT_EQ(objects().size(), 3u);
    const QString group = coursedata::trimmedFieldText(objects()[0].text);
    EXPECT_EQ(group.size(), 8);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(coursedata::trimmedFieldText(objects()[i].text), group);
        EXPECT_EQ(rectOf(objects()[i]), QRect(QPoint(100, 50 + 24 * i), QSize(15, 15))) << i;
    }
}

// The Text tool opens the text dialog: "Hello" and OK make a Text in the dialog's font, saved.
TEST_F(PageEditorTest, TheTextToolMakesATextInTheDialogsFont) {
    buildDesignBook();
    open();
    core::DialogFont font;
    font.name = QStringLiteral("Tahoma");
    font.size = 9.75;
    commonDialogs.fonts = {font};
    view.dialogRunner = ([](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("Hello"));
        dialog.findChild<skins::Button*>(QStringLiteral("MyButtons2"))->click();  // font
        dialog.findChild<skins::Button*>(QStringLiteral("MyButtons3"))->click();  // OK
        return 0;
    });
    editor->buttonToolsClick(0);
    click({300, 300});
    ASSERT_EQ(objects().size(), 1u);
    const coursedata::PageObjectList saved =
        objectsOnDisk(QStringLiteral("D0U01L01.var"));  // the active kind
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].type, static_cast<quint8>(T::Text));
    EXPECT_EQ(coursedata::trimmedFieldText(saved[0].text), QStringLiteral("Hello"));
    EXPECT_EQ(coursedata::trimmedFieldText(saved[0].font.fontName), QStringLiteral("Tahoma"));
    EXPECT_EQ(saved[0].font.fontSize, 10);
}

TEST_F(PageEditorTest, ACheckBoxColumnAndATextBoxFromTheirDialogs) {
    buildDesignBook();
    ScriptedDialogs dialogs;
    dialogs.edit = [](PageObject& o) {
        o.picmask = QStringLiteral("3");
        o.picMove = QStringLiteral("14");
        o.personajID = 10;
        o.text = QStringLiteral("abc");
    };
    open(&dialogs);
    view.setVScrollValue(30);
    editor->cmdObjectClick(19);
    click({100, 20});  // page point (100, 50)
    ASSERT_EQ(objects().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rectOf(objects()[i]), QRect(QPoint(100, 50 + 24 * i), QSize(15, 15))) << i;
    EXPECT_EQ(page->defaultPropValues()[19].top, 98);

    editor->cmdObjectClick(18);
    click({300, 100});
    ASSERT_EQ(objects().size(), 4u);
    const PageObject& box = objects()[3];
    EXPECT_EQ(box.type, static_cast<quint8>(T::TextBox));
    EXPECT_EQ(box.font.fontName, QStringLiteral("Arial"));
    EXPECT_GT(box.right, box.left);
    EXPECT_GT(box.bottom, box.top);

    dialogs.ok = false;  // Cancel: nothing, even with text typed
    editor->cmdObjectClick(18);
    click({300, 200});
    EXPECT_EQ(objects().size(), 4u);
    EXPECT_EQ(dialogs.shownFor, (QList<int>{19, 18, 18}));
}

// A learner draws a Line and a Shape with the tool bar: they go to the learner's "var" file.
class LearnerNotesTest : public PageEditorTest {
protected:
    void SetUp() override {
        PageEditorTest::SetUp();
        core::appState().modes.designMode = false;
        core::appState().book.unitCode = QStringLiteral("UAA");
        core::appState().book.lessonParts[0].letter = QStringLiteral("q");
    }
};

TEST_F(LearnerNotesTest, ALineAndAShapeGoToTheLearnersFile) {
    buildStandardBook();
    open();
    showPage(QStringLiteral("D0U01L02"));
    ASSERT_EQ(objects().size(), 1u);
    // The page's picture is 300 by 200 pixels: the pointer's moves stay within its width.
    editor->buttonToolsClick(5);
    drag({150, 110}, {200, 150});
    editor->buttonToolsClick(3);
    drag({210, 100}, {260, 160});
    const coursedata::PageObjectList saved = objectsOnDisk(QStringLiteral("D0U01L02.var"));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].type, static_cast<quint8>(T::Line));
    EXPECT_EQ(rectOf(saved[0]), QRect(QPoint(150, 110), QPoint(200, 150)));
    EXPECT_EQ(saved[1].type, static_cast<quint8>(T::Shape));
    EXPECT_EQ(rectOf(saved[1]), QRect(QPoint(210, 100), QPoint(260, 160)));
    EXPECT_EQ(saved[1].backColor, 0xFFFF);
    for (const PageObject& o : saved)
        EXPECT_EQ(o.fileType, 2);
    // The learner moves and resizes their own shape, not the page's authored one.
    drag({220, 120}, {230, 125});
    EXPECT_EQ(rectOf(objects()[2]), QRect(QPoint(220, 105), QPoint(270, 165)));
    hover({70, 60});
    drag({120, 60}, {200, 60});  // the authored shape's right edge
    EXPECT_EQ(rectOf(objects()[0]), QRect(QPoint(20, 30), QPoint(120, 90)));
}

}  // namespace
