// The text and text-box dialogs over a hand-over record: what OK, Cancel, Delete and the
// convert buttons leave in it, the sample's colour and font dialogs, and the over-long text.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "editor/dialogs/formtext.h"
#include "editor/dialogs/formtextbox.h"
#include "skinneddialogtest.h"
#include "skins/button/button.h"
#include "support/editionbehaviours.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"
#include "support/uncovered.h"

namespace {

using coursedata::PageObject;
using editortest::clickMyButton;
using T = coursedata::PageObjectType;

// The two colours differ, so a test can tell which of them a colour dialog started from. Times 14
// likewise stands apart from the fonts the tests choose later.
PageObject textRecord(T type, const QString& text) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.text = text;
    o.font.fontName = QStringLiteral("Times");
    o.font.fontSize = 14;
    o.color = 0x0000FF;
    o.backColor = 0xFFFFFF;
    return o;
}

// The fakes are fixture members, so they outlive the dialogs that the tests create locally and
// hand them to.
class TextDialogsTest : public editortest::DesignModeFixture {
protected:
    testsupport::FakeMessageBoxes messages;
    testsupport::FakeCommonDialogs common;
};

// Each row gets its own record and dialog, so no answer can leak into the next. The record is
// handed to the dialog and read again after closing, which is how the dialog gives back its
// result.
TEST_F(TextDialogsTest, TextDialogAnswers) {
    // The tag says whether the object is new or old, stored is the record's text beforehand, and
    // act must itself close the dialog.
    struct Row {
        const char* answer;
        QString tag;
        QString stored;
        std::function<void(editor::FormText&)> act;
        QString text;  // what the record holds afterwards
        bool locked;
        bool ok;
        quint8 type;
    };
    // The inner function captures the text and button by copy because it runs after typeThen has
    // returned; references to the parameters would dangle. The button numbers are 3 for OK, 4 for
    // Cancel, 5 for Delete and 6 for Exit.
    const auto typeThen = [](const QString& typed, int button) {
        return [typed, button](editor::FormText& d) {
            d.textBox->setPlainText(typed);
            clickMyButton(d, button);
        };
    };
    const quint8 text = static_cast<quint8>(T::Text);
    // Deleting means setting the lock, and it is separate from closing with OK: blanks with OK
    // give both, while Delete locks the record, keeps its old text and does not count as OK.
    // Cancelling a new object locks it only if the edit box is empty.
    const Row rows[] = {
        {"OK trims", "OLD", "old", typeThen("  Hello  ", 3), "Hello", false, true, text},
        {"OK with blanks deletes", "OLD", "old", typeThen("   ", 3), "", true, true, text},
        {"Delete", "OLD", "old", typeThen("changed", 5), "old", true, false, text},
        {"Cancel keeps the record", "OLD", "old", typeThen("changed", 4), "old", false, false, text},
        {"Exit keeps the record", "OLD", "old", typeThen("changed", 6), "old", false, false, text},
        {"a new one cancelled after typing is not deleted", "New", "", typeThen("typed", 4), "", false, false,
         text},
        {"a new one cancelled empty is deleted", "NEW", "", typeThen("", 4), "", true, false, text},
        {"Convert TextBox", "OLD", "old",
         [](editor::FormText& d) {
             // Converting counts as OK: the typed text goes into the record along with the new
             // type.
             d.textBox->setPlainText(QStringLiteral("answer"));
             d.cmdConvertToTextBox->click();
         },
         "answer", false, true, static_cast<quint8>(T::TextBox)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        PageObject record = textRecord(T::Text, row.stored);
        editor::FormText dialog(record, settings, &common);
        dialog.setTag(row.tag);
        dialog.show();
        EXPECT_EQ(dialog.textBox->toPlainText(), row.tag == "OLD" ? row.stored : QString());
        row.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        // Compared without surrounding blanks, so the check does not depend on how the field is
        // padded.
        EXPECT_EQ(coursedata::trimmedFieldText(record.text), row.text);
        EXPECT_EQ(record.lock, row.locked);
        EXPECT_EQ(dialog.closedWithOk(), row.ok);
        EXPECT_EQ(record.type, row.type);
    }
}

// The colour dialogs start at the record's colour each time; a cancelled one leaves the sample;
// the font dialog starts at the record's font and its size is stored half to even.
TEST_F(TextDialogsTest, TheSamplesColoursAndFont) {
    PageObject record = textRecord(T::Text, QStringLiteral("word"));
    editor::FormText dialog(record, settings, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    // Two scripted picks for three presses: button 0 asks for the text colour twice, button 1 for
    // the background once and finds nothing left.
    common.colors = {0x00FF00, 0x123456};
    clickMyButton(dialog, 0);
    clickMyButton(dialog, 0);
    clickMyButton(dialog, 1);  // cancelled: the script is empty
    ASSERT_EQ(common.colorRequests.size(), 3u);
    EXPECT_EQ(common.colorRequests[0].color, 0x0000FF);
    // The second request starts at the record's colour again, not at the 0x00FF00 just picked,
    // because picks go to the sample and not to the record.
    EXPECT_EQ(common.colorRequests[1].color, 0x0000FF);
    EXPECT_EQ(common.colorRequests[2].color, 0xFFFFFF);
    // The sample holds the later of the two picks, and its background is untouched by the
    // cancelled dialog.
    EXPECT_EQ(dialog.sample().color(), 0x123456);
    EXPECT_EQ(dialog.sample().backColor(), 0xFFFFFF);

    core::DialogFont chosen;
    chosen.name = QStringLiteral("Arial");
    // A fractional size, since the record stores whole points: 9.75 must arrive as 10.
    chosen.size = 9.75;
    chosen.bold = true;
    common.fonts = {chosen};
    clickMyButton(dialog, 2);
    ASSERT_EQ(common.fontRequests.size(), 1u);
    EXPECT_EQ(common.fontRequests[0].font.name, QStringLiteral("Times"));
    EXPECT_EQ(common.fontRequests[0].font.size, 14);
    // OK carries the sample's colours and font over into the record.
    clickMyButton(dialog, 3);
    EXPECT_EQ(record.color, 0x123456);
    EXPECT_EQ(record.backColor, 0xFFFFFF);
    EXPECT_EQ(coursedata::trimmedFieldText(record.font.fontName), QStringLiteral("Arial"));
    EXPECT_EQ(record.font.fontSize, 10);
    EXPECT_TRUE(record.font.fontBold);
}

// In design mode the edit box grows over the sample below it and stands in front of it, so that
// the author sees and reaches every line typed.
TEST_F(TextDialogsTest, InDesignModeTheTallerEditBoxStandsInFrontOfTheSample) {
    PageObject record = textRecord(T::Text, QStringLiteral("word"));
    editor::FormText dialog(record, settings, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    // The overlap has to hold first; without it the edit box would get its own clicks whatever the
    // stacking order, and the next check would prove nothing.
    ASSERT_TRUE(dialog.textBox->geometry().intersects(dialog.labelSample->geometry()));
    EXPECT_TRUE(testsupport::takesItsOwnClicks(*dialog.textBox));
}

// The two halves tell the rule apart: 8.5 goes down to 8, where rounding half up would give 9, and
// 9.5 goes up to 10, where truncating would give 9. Other fractions go to the nearest whole
// number.
TEST(TextRecordFontTest, SizesRoundHalfToEven) {
    const struct {
        double points;
        qint16 stored;
    } rows[] = {{8.5, 8}, {9.5, 10}, {9.75, 10}, {8.25, 8}, {12, 12}};
    for (const auto& row : rows) {
        QFont font(QStringLiteral("Arial"));
        // The floating-point setter is needed here, as setPointSize takes an integer and would
        // lose the fraction under test.
        font.setPointSizeF(row.points);
        PageObject record;
        editor::writeRecordFont(font, record);
        EXPECT_EQ(record.font.fontSize, row.stored) << row.points;
    }
}

// The record keeps two answers in one text, joined by "//". Each row checks first how the text is
// split over the two edit boxes, then what the button leaves in the record.
TEST_F(TextDialogsTest, TextBoxDialogAnswers) {
    // shownFirst and shownSecond are what the two boxes hold on opening, before act runs.
    struct Row {
        const char* answer;
        QString stored;
        QString shownFirst, shownSecond;
        std::function<void(editor::FormTextBox&)> act;
        QString text;
        bool locked;
        quint8 type;
    };
    const auto ok = [](editor::FormTextBox& d) { clickMyButton(d, 3); };
    const quint8 box = static_cast<quint8>(T::TextBox);
    // OK writes the separator even when the second part is empty, so "word" becomes "word//". A
    // blank first box empties the text and locks the record even though the second box still holds
    // "x". Convert To Text keeps the joined text, separator included, and changes the type.
    const Row rows[] = {
        {"a round trip", "word//a phrase", "word", "a phrase", ok, "word//a phrase", false, box},
        {"no separator, nothing after", "word", "word", "", ok, "word//", false, box},
        {"a blank answer drops the rest", "word//x", "word", "x",
         [](editor::FormTextBox& d) {
             d.textBox->setPlainText(QStringLiteral("  "));
             clickMyButton(d, 3);
         },
         "", true, box},
        {"Cancel", "word//x", "word", "x",
         [](editor::FormTextBox& d) {
             d.textBox->setPlainText(QStringLiteral("other"));
             clickMyButton(d, 4);
         },
         "word//x", false, box},
        {"Convert To Text", "word//x", "word", "x",
         [](editor::FormTextBox& d) { d.cmdConvertToText->click(); }, "word//x", false,
         static_cast<quint8>(T::Text)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        PageObject record = textRecord(T::TextBox, row.stored);
        editor::FormTextBox dialog(record, settings, messages, &common);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        EXPECT_EQ(dialog.textBox->toPlainText(), row.shownFirst);
        EXPECT_EQ(dialog.textBoxSecond->toPlainText(), row.shownSecond);
        row.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(coursedata::trimmedFieldText(record.text), row.text);
        EXPECT_EQ(record.lock, row.locked);
        EXPECT_EQ(record.type, row.type);
    }
}

// A joined text longer than the field is refused before anything is written: the message says
// so and the dialog stays open; the multi-line box is the record's Solid.
TEST_F(TextDialogsTest, TheTextBoxRefusesAnOverLongTextAndKeepsSolid) {
    PageObject record = textRecord(T::TextBox, QStringLiteral("word//x"));
    // A solid of -1 opens with the multi-line box checked; clearing the box stores 0.
    record.solid = -1;
    // A copy taken before the dialog gets the record, to show that the refusal left the text and
    // type alone.
    const PageObject before = record;
    editor::FormTextBox dialog(record, settings, messages, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    EXPECT_TRUE(dialog.checkMultiline->isChecked());
    dialog.textBox->setPlainText(QString(1000, u'a'));
    dialog.textBoxSecond->setPlainText(QString(19, u'b'));  // 1000 + 2 + 19 = 1021
    // Conversion is subject to the length limit too, and the type must not change when the text is
    // refused.
    dialog.cmdConvertToText->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.count(editor::textBoxTooLongMessage()), 1);
    EXPECT_EQ(record.text, before.text);
    EXPECT_EQ(record.type, before.type);

    // One character fewer in the same open dialog: 1000 + 2 + 18 = 1020, the longest text
    // accepted, this time through OK. The refusal leaves the dialog usable.
    dialog.textBoxSecond->setPlainText(QString(18, u'b'));  // 1020: fits
    dialog.checkMultiline->setChecked(false);
    clickMyButton(dialog, 3);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(coursedata::trimmedFieldText(record.text).size(), 1020);
    EXPECT_EQ(record.solid, 0);
}

// An edition that says so shows the answer in tahoma 12.
TEST_F(TextDialogsTest, AnEditionMayShowTheAnswerInTahoma) {
    // The behaviour is switched on before the dialog is built. The record's own font is Times 14,
    // so tahoma 12 cannot have come from the record.
    testsupport::editionWith(&core::EditionBehaviour::textBoxDialogInTahoma).run();
    PageObject record = textRecord(T::TextBox, QStringLiteral("word"));
    editor::FormTextBox dialog(record, settings, messages, &common);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    EXPECT_EQ(dialog.textBox->font().family(), QStringLiteral("tahoma"));
    EXPECT_EQ(dialog.textBox->font().pointSize(), 12);
    clickMyButton(dialog, 4);
}

}  // namespace
