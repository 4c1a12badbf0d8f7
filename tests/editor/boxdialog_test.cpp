// The box and shape-tip dialogs over a hand-over record: the fill colour and Solid by type, the
// line samples, and what OK, Cancel and a double click leave in the record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "editor/dialogs/formboxnew.h"
#include "skinneddialogtest.h"
#include "skins/button/button.h"
#include "support/fakecommondialogs.h"

namespace {

using coursedata::PageObject;
using editortest::myButton;
using T = coursedata::PageObjectType;

PageObject shapeRecord(T type, qint16 fontSize) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.color = 0x0000FF;
    o.backColor = 0x00FFFF;
    o.solid = -1;
    o.font.fontSize = fontSize;
    return o;
}

class BoxDialogTest : public editortest::DesignModeFixture {
protected:
    testsupport::FakeCommonDialogs common;
};

TEST(LineSampleTest, FontSizeMarksItsSample) {
    const std::pair<qint16, int> rows[] = {{8, 0}, {16, 1}, {29, 2}, {60, 3}, {12, -1}, {-1, -1}, {0, -1}};
    for (const auto& [fontSize, sample] : rows)
        EXPECT_EQ(editor::lineSampleOf(fontSize), sample) << fontSize;
}

// By type: the Shape offers its fill and Solid; Line and Box keep BackColor and store Solid
// False; an unknown FontSize marks nothing and OK stores -1.
TEST_F(BoxDialogTest, OkByType) {
    struct Row {
        T type;
        qint16 fontSize;
        std::function<void(editor::FormBoxNew&)> act;
        bool fillOffered;
        qint32 backColor;
        qint16 solid;
        qint16 storedSize;
    };
    const auto ok = [](editor::FormBoxNew& d) { myButton(d, 2)->click(); };
    const auto thickest = [](editor::FormBoxNew& d) {
        d.markLine(3);
        myButton(d, 2)->click();
    };
    const Row rows[] = {
        {T::Shape, 16, ok, true, 0x00FF00, -1, 16},
        {T::Shape, 8, thickest, true, 0x00FF00, -1, 60},
        {T::Line, 29, ok, false, 0x00FFFF, 0, 29},
        {T::Box, 12, ok, false, 0x00FFFF, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        PageObject record = shapeRecord(row.type, row.fontSize);
        editor::FormBoxNew dialog(record, settings, &common);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        EXPECT_EQ(myButton(dialog, 1)->isEnabled(), row.fillOffered);
        EXPECT_EQ(dialog.checkSolid->isVisible(), row.fillOffered);
        common.colors = {0x00FF00};
        myButton(dialog, 1)->click();  // a disabled button does not open the dialog
        row.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(record.backColor, row.backColor);
        EXPECT_EQ(record.solid, row.solid);
        EXPECT_EQ(record.font.fontSize, row.storedSize);
        EXPECT_FALSE(record.lock);
    }
}

// Cancel, Exit and F4 after choosing colours leave the record as it was; Delete marks it.
TEST_F(BoxDialogTest, ClosingWithoutOk) {
    const std::pair<const char*, std::function<void(editor::FormBoxNew&)>> rows[] = {
        {"Cancel", [](editor::FormBoxNew& d) { myButton(d, 3)->click(); }},
        {"Exit", [](editor::FormBoxNew& d) { myButton(d, 5)->click(); }},
        {"F4", [](editor::FormBoxNew& d) { QTest::keyClick(&d, Qt::Key_F4); }},
    };
    for (const auto& [name, close] : rows) {
        SCOPED_TRACE(name);
        const PageObject original = shapeRecord(T::Shape, 16);
        PageObject record = original;
        editor::FormBoxNew dialog(record, settings, &common);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        common.colors = {0x123456, 0x654321};
        myButton(dialog, 0)->click();
        myButton(dialog, 1)->click();
        dialog.markLine(0);
        close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(record, original);
    }
    PageObject record = shapeRecord(T::Line, 8);
    editor::FormBoxNew dialog(record, settings, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    myButton(dialog, 4)->click();
    EXPECT_TRUE(record.lock);
}

// The colour dialogs start at the stored colour each time; the marked sample stays green under
// the pointer, another turns red until the pointer leaves; a double click marks and acts as OK.
TEST_F(BoxDialogTest, SamplesAndColours) {
    PageObject record = shapeRecord(T::Shape, 16);
    editor::FormBoxNew dialog(record, settings, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    common.colors = {0x111111, 0x222222};
    myButton(dialog, 0)->click();
    myButton(dialog, 0)->click();
    ASSERT_EQ(common.colorRequests.size(), 2u);
    EXPECT_EQ(common.colorRequests[1].color, 0x0000FF);

    EXPECT_EQ(dialog.lineColor(1), QColor(0, 255, 0));
    dialog.hoverLine(1);
    EXPECT_EQ(dialog.lineColor(1), QColor(0, 255, 0));
    dialog.hoverLine(2);
    EXPECT_EQ(dialog.lineColor(2), QColor(255, 0, 0));
    dialog.deselectMouseMove();
    EXPECT_EQ(dialog.lineColor(2), QColor(0, 0, 0));

    QLabel* strip = dialog.signs[2];
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), strip->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip, &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), strip->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip, &twice);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.closedWithOk());
    EXPECT_EQ(record.font.fontSize, 29);
    EXPECT_EQ(record.color, 0x222222);
}

// Outside design mode the Solid box is hidden but mirrors Solid; the shape tip keeps its text
// as stored and OK stores the box's.
TEST_F(BoxDialogTest, TheShapeTip) {
    settings.designMode = false;
    PageObject record = shapeRecord(T::ShapeTip, 8);
    record.text = QStringLiteral("a tip  ");
    editor::FormShapeTip dialog(record, settings, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    EXPECT_EQ(dialog.textTip->text(), QStringLiteral("a tip  "));
    EXPECT_FALSE(dialog.checkSolid->isVisible());
    EXPECT_TRUE(myButton(dialog, 1)->isEnabled());
    dialog.textTip->setText(QStringLiteral("another tip"));
    myButton(dialog, 2)->click();
    EXPECT_EQ(coursedata::trimmedFieldText(record.text), QStringLiteral("another tip"));
    EXPECT_EQ(record.solid, -1);
    EXPECT_EQ(record.font.fontSize, 8);
}

}  // namespace
