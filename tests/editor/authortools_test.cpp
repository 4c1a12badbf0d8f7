#include "editor/pagetools/authortools.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "editor/dialogs/formboxnew.h"
#include "editor/properties/formcontrolprops.h"
#include "editor/properties/formproperties.h"
#include "pageeditorfixture.h"

namespace {

using namespace editortest;
using editor::FormProperties;

const QString kCon = QStringLiteral("D0U01L01.Con");
const QString kCan = QStringLiteral("D0U01L01.Can");

class AuthorToolsTest : public PageEditorTest {
protected:
    editor::AuthorTools& tools() { return editor->authorTools(); }
    QString uniFile(const QString& name) {
        return workspace.filePath(QStringLiteral("disc/123.tzh/UNI/") + name);
    }
    bool writable(const QString& name) { return QFile::permissions(uniFile(name)) & QFileDevice::WriteOwner; }

    // Three boxes and the select area (50, 50)-(300, 300) drawn over them; the area is last.
    void openWithSelectArea() {
        buildDesignBook({{kCon,
                          {pageObject(T::Box, 120, 120, 140, 140), pageObject(T::Box, 150, 160, 170, 180),
                           pageObject(T::Box, 200, 200, 230, 210)}}});
        open();
        editor->cmdObjectClick(17);
        drag({50, 50}, {300, 300});
        ASSERT_EQ(objects().size(), 4u);
        ASSERT_EQ(objects()[3].type, static_cast<quint8>(T::Select));
    }
};

// The select area right-clicked: the editor opens beside the page, on top, without the focus;
// "Left" moves every member; with an object before the area deleted the editor goes on with the
// same area; "Delete Controls" takes the members and keeps the area; when the area is gone the
// editor closes.
TEST_F(AuthorToolsTest, ThePropertiesEditorOnASelectArea) {
    openWithSelectArea();
    rightClick({290, 290});
    FormProperties* props = tools().propertiesWindow();
    ASSERT_NE(props, nullptr);
    EXPECT_TRUE(props->isVisible());
    EXPECT_TRUE(props->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(props->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(props->isModal());
    EXPECT_GT(props->x(), view.frame.right());
    EXPECT_EQ(props->textBoxLeft->text(), QStringLiteral("120"));  // the first member's
    EXPECT_EQ(props->tabButton1->count(), 5);
    EXPECT_EQ(props->tabButton1->currentIndex(), 3);

    props->textBoxLeft->setText(QStringLiteral("100"));
    props->cmdChangeProp[0]->click();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(objects()[i].left, 100) << i;
        EXPECT_EQ(objects()[i].right - objects()[i].left, i == 2 ? 30 : 20) << i;
    }

    // The first box leaves the list: the area moves to index 2, the editor follows it.
    page->document().changeObject(0, [](PageObject& o) { o.lock = true; });
    page->document().deleteLockedObjects();
    props->textBoxTop->setText(QStringLiteral("250"));
    props->cmdChangeProp[1]->click();
    ASSERT_EQ(objects().size(), 3u);
    EXPECT_EQ(objects()[0].top, 250);
    EXPECT_EQ(objects()[1].top, 250);
    EXPECT_EQ(rectOf(objects()[2]), QRect(QPoint(50, 50), QPoint(300, 300)));

    messages.answers = {core::msgbox::No};
    props->cmdDeleteControls->click();
    EXPECT_EQ(objects().size(), 3u);
    messages.answers = {core::msgbox::Yes};
    props->cmdDeleteControls->click();
    EXPECT_EQ(
        messages.count(QStringLiteral("Are you sure you want to delete all objects inside select area?")), 2);
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0].type, static_cast<quint8>(T::Select));
    EXPECT_TRUE(props->isVisible());

    page->document().changeObject(0, [](PageObject& o) { o.lock = true; });
    page->document().deleteLockedObjects();
    props->cmdChangeProp[0]->click();
    EXPECT_FALSE(props->isVisible());
}

// The editor open beside the page follows its area: after a Ctrl-drag of the area the boxes
// show the first member where it went, and the buttons act on the moved area.
TEST_F(AuthorToolsTest, ThePropertiesEditorFollowsADraggedArea) {
    openWithSelectArea();
    rightClick({290, 290});
    FormProperties* props = tools().propertiesWindow();
    ASSERT_NE(props, nullptr);
    drag({290, 290}, {280, 270}, Qt::ControlModifier);
    ASSERT_EQ(rectOf(objects()[3]), QRect(QPoint(40, 30), QPoint(290, 280)));
    ASSERT_EQ(objects()[0].left, 110);
    EXPECT_TRUE(props->isVisible());
    EXPECT_EQ(props->textBoxLeft->text(), QStringLiteral("110"));
    EXPECT_EQ(props->textBoxTop->text(), QStringLiteral("100"));
    props->textBoxWidth->setText(QStringLiteral("x1"));  // no number: 0
    props->cmdChangeProp[2]->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(objects()[i].right, objects()[i].left) << i;
}

// The questions before the script shifts: No changes nothing, Yes shifts the Sound HL members.
TEST_F(AuthorToolsTest, ScriptShiftsAskFirst) {
    openWithSelectArea();
    PageObject line = pageObject(T::SoundHL, 100, 250, 140, 260);
    line.associate = 14;
    line.picDown = QStringLiteral("2000");
    line.picMove = QStringLiteral("2600");
    page->document().appendObject(line);
    rightClick({290, 290});
    FormProperties* props = tools().propertiesWindow();
    ASSERT_NE(props, nullptr);
    props->textShiftScript->setText(QStringLiteral("-500"));
    messages.answers = {core::msgbox::No};
    props->cmdChangeProp[10]->click();
    EXPECT_EQ(objects()[4].picDown, QStringLiteral("2000"));
    messages.answers = {core::msgbox::Yes};
    props->cmdChangeProp[10]->click();
    EXPECT_EQ(
        messages.count(QStringLiteral("Are you sure you want to shift all sound scripts -500 milliseconds")),
        2);
    EXPECT_EQ(objects()[4].picDown, QStringLiteral("1500"));
    EXPECT_EQ(objects()[4].picMove, QStringLiteral("2100"));
    EXPECT_EQ(objects()[0].picDown, pageObject(T::Box, 0, 0, 0, 0).picDown);
}

// Shift + right press in design mode: the editor for that object alone, modal; a colour chosen
// and set reaches the object through the write-back, which saves the page.
TEST_F(AuthorToolsTest, ThePropertiesEditorForOneObject) {
    buildDesignBook(
        {{kCon, {pageObject(T::Box, 120, 120, 200, 200), pageObject(T::Box, 400, 400, 440, 440)}}});
    open();
    commonDialogs.colors = {0x0000FF};
    int shown = 0;
    view.dialogRunner = ([&](QDialog& dialog) {
        auto* props = qobject_cast<FormProperties*>(&dialog);
        EXPECT_NE(props, nullptr);
        if (props == nullptr)
            return 0;
        ++shown;
        EXPECT_FALSE(props->selectAreaMode());
        props->cmdForeColor->click();
        EXPECT_EQ(props->foreColor(), 0x0000FF);
        props->textBoxLeft->setText(QStringLiteral("7"));
        props->cmdChangeProp[0]->click();  // no area: changes nothing
        props->cmdChangeProp[5]->click();
        return 0;
    });
    rightClick({150, 150}, Qt::ShiftModifier);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(objects()[0].color, 0x0000FF);
    EXPECT_EQ(objects()[0].left, 120);
    EXPECT_EQ(objects()[1].color, 0);
    EXPECT_EQ(objectsOnDisk(kCon).at(0).color, 0x0000FF);
}

// "Props": the page's objects with "*" on a 1-pixel one; a press marks the row's object on the
// scrolled page; a right press opens the row's own object even where an earlier one covers its
// corner.
TEST_F(AuthorToolsTest, TheObjectGrid) {
    buildDesignBook({{kCon,
                      {pageObject(T::Box, 0, 0, 600, 600), pageObject(T::Box, 200, 200, 240, 240),
                       pageObject(T::Box, 300, 300, 301, 340)}}});
    open();
    editor->authorButtonClicked(contracts::AuthorButton::ControlProps);
    editor::FormControlProps* grid = tools().controlProps();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(grid->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(grid->model().rowCount(), 5);
    EXPECT_EQ(grid->model().cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(grid->model().cell(3, 0), QStringLiteral("3*"));

    view.setVScrollValue(50);
    view.repaint();
    std::optional<PageObject> opened;
    view.dialogRunner = ([&](QDialog&) {
        opened = page->currentObject();
        return 0;
    });
    QTableView* table = grid->msFlexGrid1;
    const QPoint row2 = table->visualRect(grid->model().index(2, 1)).center();
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, row2);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, row2);
    const QImage& surface = view.surfaceImage;
    const int v = view.v.value;
    ASSERT_GT(v, 0);
    EXPECT_EQ(surface.pixelColor(200, 200 - v), QColor(255, 0, 0));
    EXPECT_EQ(surface.pixelColor(220, 240 - v), QColor(255, 0, 0));
    EXPECT_FALSE(opened);

    QTest::mousePress(table->viewport(), Qt::RightButton, {}, row2);
    QTest::mouseRelease(table->viewport(), Qt::RightButton, {}, row2);
    ASSERT_TRUE(opened);
    EXPECT_EQ(rectOf(*opened), QRect(QPoint(200, 200), QPoint(240, 240)));
    // The next repaint takes the mark away.
    view.repaint();
    EXPECT_NE(view.surfaceImage.pixelColor(220, 240 - v), QColor(255, 0, 0));
}

// "ReadOnly" takes the write permission of both authored files and gives it back; a save
// meanwhile writes nothing; "Save" (and Ctrl+S) writes and protects again, the box ticked and
// green. A page without a correct-answer file protects its content file alone.
TEST_F(AuthorToolsTest, WriteProtectionAndSave) {
    PageObject answer = pageObject(T::Text, 10, 10, 50, 30, 3);
    buildDesignBook({{kCon, {pageObject(T::Box, 120, 120, 200, 200)}}, {kCan, {answer}}});
    open();
    ASSERT_TRUE(writable(kCon) && writable(kCan));
    controls.setPageReadOnly(true, false);
    EXPECT_FALSE(writable(kCon));
    EXPECT_FALSE(writable(kCan));
    page->document().appendObject(pageObject(T::Box, 300, 300, 340, 340));
    EXPECT_FALSE(page->document()
                     .save(page->document().pageCode(), coursedata::PageFileModes{.designMode = true}, true,
                           controls.readOnly)
                     .ok);
    EXPECT_EQ(objectsOnDisk(kCon).size(), 1u);

    editor->authorButtonClicked(contracts::AuthorButton::Save);
    EXPECT_EQ(objectsOnDisk(kCon).size(), 2u);
    EXPECT_FALSE(writable(kCon));
    EXPECT_TRUE(controls.readOnly);
    EXPECT_TRUE(controls.savedLook);

    page->document().appendObject(pageObject(T::Box, 400, 300, 440, 340));
    EXPECT_TRUE(editor->pageKeyEvent({83, Qt::ControlModifier, false}));  // Ctrl+S
    EXPECT_EQ(objectsOnDisk(kCon).size(), 3u);
    EXPECT_FALSE(writable(kCon));
    controls.setPageReadOnly(false, false);
    EXPECT_TRUE(writable(kCon) && writable(kCan));

    ASSERT_TRUE(QFile::remove(uniFile(kCan)));
    controls.setPageReadOnly(true, false);
    EXPECT_FALSE(writable(kCon));
    EXPECT_FALSE(QFile::exists(uniFile(kCan)));
    EXPECT_TRUE(controls.readOnly);
}

// "Text2TextBox" asks, then turns only the correct-answer texts into fill-in boxes.
TEST_F(AuthorToolsTest, TextToTextBox) {
    buildDesignBook();
    open();
    page->document().setObjects(
        {pageObject(T::Text, 10, 10, 90, 60, 1), pageObject(T::Text, 10, 100, 90, 160, 3)});
    messages.answers = {core::msgbox::No};
    editor->authorButtonClicked(contracts::AuthorButton::ConvertTextToTextBox);
    EXPECT_EQ(objects()[1].type, static_cast<quint8>(T::Text));
    messages.answers = {core::msgbox::Yes};
    editor->authorButtonClicked(contracts::AuthorButton::ConvertTextToTextBox);
    EXPECT_EQ(messages.count(QStringLiteral("Are you sure you want to change control type?")), 2);
    EXPECT_EQ(objects()[0].type, static_cast<quint8>(T::Text));
    EXPECT_EQ(objects()[1].type, static_cast<quint8>(T::TextBox));
    EXPECT_EQ(objects()[1].bottom, 118);
}

// "Del Extra Controls" asks about the tiny object; Yes marks it, the repaint leaves it out.
TEST_F(AuthorToolsTest, DelExtraControls) {
    buildDesignBook(
        {{kCon, {pageObject(T::Box, 100, 100, 102, 102), pageObject(T::Box, 200, 200, 240, 240)}}});
    open();
    messages.answers = {core::msgbox::Yes};
    editor->authorButtonClicked(contracts::AuthorButton::DelExtraControls);
    EXPECT_EQ(messages.count(
                  QStringLiteral("Do you want to delete this extra control?\r\nthe control type is:OTBox")),
              1);
    EXPECT_TRUE(objects()[0].lock);
    EXPECT_FALSE(objects()[1].lock);
}

// After the role play's dialog its sound's lines are numbered by their starts and saved.
TEST_F(AuthorToolsTest, RolePlayLinesNumberedAfterItsDialog) {
    PageObject role = pageObject(T::RolePlay, 20, 20, 60, 60);
    role.text = QStringLiteral("Talk.wav:Ann:Bob");
    PageObject late = pageObject(T::SoundHL, 300, 300, 340, 320);
    late.associate = 14;
    late.picID = QStringLiteral("Talk.wav");
    late.picDown = QStringLiteral("5000");
    PageObject early = late;
    early.top = 350;
    early.bottom = 370;
    early.picDown = QStringLiteral("1000");
    buildDesignBook({{kCon, {role, late, early}}});
    open();
    rightClick({30, 30});
    EXPECT_EQ(objects()[2].picmask, QStringLiteral("1"));
    EXPECT_EQ(objects()[1].picmask, QStringLiteral("2"));
    EXPECT_EQ(objectsOnDisk(kCon).at(1).picmask, QStringLiteral("2"));
}

}  // namespace
