// The check-box dialog over a hand-over record: what it shows of an existing box and what OK,
// Cancel and Delete leave in the record.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>

#include "editor/dialogs/formcheckbox.h"
#include "skinneddialogtest.h"
#include "skins/button/button.h"
#include "support/editionbehaviours.h"
#include "support/fakecommondialogs.h"

namespace {

using coursedata::PageObject;
using editortest::clickMyButton;

// Each field feeds one control: picmask the number of boxes, picMove the size, personajID the gap,
// associate the shape and pointX the tip flag, where -1 is on. Right and bottom stay unset, which
// the test of the written size relies on.
PageObject checkBoxRecord(const QString& text) {
    PageObject o;
    o.type = static_cast<quint8>(coursedata::PageObjectType::CheckBox);
    o.text = text;
    o.picmask = QStringLiteral("3");
    o.picMove = QStringLiteral("20");
    o.personajID = 6;
    o.associate = 1;
    o.pointX = -1;
    o.left = 100;
    o.top = 40;
    o.backColor = 0x00FF00;
    return o;
}

class CheckBoxDialogTest : public editortest::DesignModeFixture {
protected:
    // The dialogs get a pointer to this. As a fixture member it is new for each test and outlives
    // the dialogs, which are locals of the test bodies.
    testsupport::FakeCommonDialogs common;
};

TEST_F(CheckBoxDialogTest, AnswersByEdition) {
    struct Row {
        const char* answer;
        bool tips;  // an edition whose check boxes keep a tip
        QString stored;
        QString shownGroup, shownTip;
        std::function<void(editor::FormCheckBox&)> act;
        QString text;
        bool locked;
        qint16 gap;
        qint16 shape;
    };
    // Buttons are pressed by index: 3 is OK, 4 Cancel, 5 Delete, and 0 asks for a colour.
    const auto ok = [](editor::FormCheckBox& d) { clickMyButton(d, 3); };
    // With tips, the stored text is the group name and the tip with a colon between, so "7:a tip"
    // is shown as "7" and "a tip" and joined again by OK.
    const Row rows[] = {
        {"OK keeps what it showed", false, "7", "7", "", ok, "7", false, 6, 1},
        {"tips are split and joined", true, "7:a tip", "7", "a tip", ok, "7:a tip", false, 6, 1},
        {"elsewhere the tip is not stored", false, "7", "7", "",
         [](editor::FormCheckBox& d) {
             d.textTip->setText(QStringLiteral("tip"));
             clickMyButton(d, 3);
         },
         "7", false, 6, 1},
        {"an empty group name deletes", true, "7", "7", "",
         [](editor::FormCheckBox& d) {
             // A lone blank counts as empty: the stored text is cleared and the record marked
             // through lock.
             d.textGroupName->setText(QStringLiteral(" "));
             clickMyButton(d, 3);
         },
         "", true, 6, 1},
        {"a typed gap and shape", false, "7", "7", "",
         [](editor::FormCheckBox& d) {
             d.textIndent->setText(QStringLiteral("12"));
             d.comboCheckboxType->setCurrentIndex(0);
             clickMyButton(d, 3);
         },
         "7", false, 12, 0},
        {"a gap that is no number keeps the stored one", false, "7", "7", "",
         [](editor::FormCheckBox& d) {
             // The result is the record's 6, neither 0 nor the 10 that a new box starts with.
             d.textIndent->setText(QStringLiteral("wide"));
             clickMyButton(d, 3);
         },
         "7", false, 6, 1},
        {"Cancel after a new shape keeps the record", false, "7", "7", "",
         [](editor::FormCheckBox& d) {
             // The new shape must stay in the dialog until OK; written at once, associate would
             // already be 0 when Cancel is pressed.
             d.comboCheckboxType->setCurrentIndex(0);
             clickMyButton(d, 4);
         },
         "7", false, 6, 1},
        {"Delete", false, "7", "7", "", [](editor::FormCheckBox& d) { clickMyButton(d, 5); }, "7", true, 6, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // The edition is put in place before the dialog is built, since both what is shown and
        // what is stored depend on it.
        testsupport::editionWith(&core::EditionBehaviour::checkBoxTips, row.tips).run();
        PageObject record = checkBoxRecord(row.stored);
        editor::FormCheckBox dialog(record, settings, &common);
        // The tag is given before show(): "OLD" for a box that has contents, "New" for one just
        // being made.
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        EXPECT_EQ(dialog.textGroupName->text(), row.shownGroup);
        EXPECT_EQ(dialog.textTip->text(), row.shownTip);
        EXPECT_EQ(dialog.comboTotalQuestion->currentText(), QStringLiteral("3"));
        EXPECT_EQ(dialog.comboCheckboxSize->currentText(), QStringLiteral("20"));
        EXPECT_EQ(dialog.textIndent->text(), QStringLiteral("6"));  // the stored gap
        EXPECT_TRUE(dialog.checkShowTip->isChecked());
        row.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(coursedata::trimmedFieldText(record.text), row.text);
        EXPECT_EQ(record.lock, row.locked);
        EXPECT_EQ(record.personajID, row.gap);
        EXPECT_EQ(record.associate, row.shape);
    }
}

// OK writes the lists, the yellow back, the tip flag, and a size where the box has none; a
// cancelled colour dialog leaves the sample as it was.
TEST_F(CheckBoxDialogTest, OkWritesTheBoxAndACancelledColourLeavesTheSample) {
    PageObject record = checkBoxRecord(QStringLiteral("7"));
    editor::FormCheckBox dialog(record, settings, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    const QColor before = dialog.labelSample->palette().color(QPalette::WindowText);
    clickMyButton(dialog, 0);  // cancelled: the script is empty
    EXPECT_EQ(dialog.labelSample->palette().color(QPalette::WindowText), before);
    dialog.comboTotalQuestion->setCurrentText(QStringLiteral("5"));
    dialog.comboCheckboxSize->setCurrentText(QStringLiteral("12"));
    // The preview follows the list at once, before OK.
    EXPECT_EQ(dialog.pictureCheckBoxSize->size(), QSize(12, 12));
    dialog.checkShowTip->setChecked(false);
    clickMyButton(dialog, 3);
    EXPECT_EQ(coursedata::trimmedFieldText(record.picmask), QStringLiteral("5"));
    EXPECT_EQ(coursedata::trimmedFieldText(record.picMove), QStringLiteral("12"));
    // 65535 is 0x00FFFF, with red in the low byte. It replaces the record's 0x00FF00 although no
    // colour was chosen.
    EXPECT_EQ(record.backColor, 65535);
    EXPECT_EQ(record.pointX, 0);
    // The record came without right and bottom, so they are worked out from the corner and the
    // chosen size: 100 + 12 = 112 and 40 + 12 = 52.
    EXPECT_EQ(record.right, 112);
    EXPECT_EQ(record.bottom, 52);
}

// A new box gets eight digits from 1 to 9 as its group name, the size 14 and two boxes; one
// closed with its group name emptied is marked deleted.
TEST_F(CheckBoxDialogTest, ANewBox) {
    // The record still holds 3 boxes, size 20 and gap 6, yet the dialog shows starting values of
    // its own.
    PageObject record = checkBoxRecord(QString());
    editor::FormCheckBox dialog(record, settings, &common);
    dialog.setTag(QStringLiteral("New"));
    dialog.show();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[1-9]{8}$")).match(dialog.textGroupName->text()).hasMatch());
    EXPECT_EQ(dialog.comboCheckboxSize->currentText(), QStringLiteral("14"));
    EXPECT_EQ(dialog.comboTotalQuestion->currentText(), QStringLiteral("2"));
    EXPECT_EQ(dialog.textIndent->text(), QStringLiteral("10"));
    dialog.textGroupName->clear();
    // On an existing box Cancel leaves the record alone; here the emptied group name makes the
    // same button mark it.
    clickMyButton(dialog, 4);
    EXPECT_TRUE(record.lock);
}

}  // namespace
