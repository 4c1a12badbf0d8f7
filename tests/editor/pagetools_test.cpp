/*
 * Checks four tools that work on a page's list of object records: numbering a role play's sound
 * lines, asking about tiny leftover controls, turning answer texts into text boxes, and laying
 * objects out as grid rows. The first three change the list in place, so each test builds a small
 * page, runs the tool once and reads the records back by their index. The grid tests work the
 * other way, from a record to strings. Deletion shows as the record's lock flag, with the record
 * staying in the list.
 */
#include "editor/pagetools/pagetools.h"

#include <gtest/gtest.h>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/properties/objectgridmodel.h"
#include "support/testobjects.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectList;
using testsupport::object;
using T = coursedata::PageObjectType;

// A sound line carries its sound's name in picID and its start, as decimal text, in picDown. The
// other fields are the same for each line, so the tests' lines differ by name and start alone.
PageObject soundLineAt(const QString& sound, int startMs) {
    PageObject o = object(T::SoundHL, 10, 10, 50, 20);
    o.associate = 14;
    o.picID = sound;
    o.picDown = QString::number(startMs);
    return o;
}

// The text is the sound's name, optionally followed by names after colons; the character number
// travels in backColor.
PageObject rolePlay(const QString& text, qint32 character) {
    PageObject o = object(T::RolePlay, 0, 0, 40, 40);
    o.text = text;
    o.backColor = character;
    return o;
}

// Only the lines of the role play's own sound are numbered, by start; a name with blanks
// around it still matches; a negative character number colours them.
TEST(SortDialogsTest, NumbersTheRolePlaysOwnLines) {
    PageObjectList page = {rolePlay(QStringLiteral("Talk.wav:Ann:Bob"), -2),
                           soundLineAt(QStringLiteral("Talk.wav"), 3000),
                           soundLineAt(QStringLiteral("Other.wav"), 100),
                           soundLineAt(QStringLiteral(" Talk.wav "), 1000),
                           object(T::Box, 0, 0, 5, 5),
                           soundLineAt(QStringLiteral("Talk.wav"), 2000)};
    // The third argument is the edited role play, here the same as the stored one. Starts of 1000,
    // 2000 and 3000 at indices 3, 5 and 1 must give 1, 2 and 3, whatever the order in the list.
    editor::sortDialogs(page, 0, page[0]);
    EXPECT_EQ(page[3].picmask, QStringLiteral("1"));
    EXPECT_EQ(page[5].picmask, QStringLiteral("2"));
    EXPECT_EQ(page[1].picmask, QStringLiteral("3"));
    // Other.wav starts at 100, before the rest, yet takes no number: its picmask stays as in a
    // default record.
    EXPECT_EQ(page[2].picmask, PageObject().picmask);
    EXPECT_EQ(page[1].color, -2);
    EXPECT_EQ(page[2].color, 0);

    // A character number that is not negative leaves the colours; a Text without ":" is the sound.
    PageObjectList plain = {rolePlay(QStringLiteral("Talk.wav"), 3),
                            soundLineAt(QStringLiteral("Talk.wav"), 10)};
    // A value other than the default 0, so that a colour being reset would show as well as one
    // being overwritten.
    plain[1].color = 77;
    editor::sortDialogs(plain, 0, plain[0]);
    EXPECT_EQ(plain[1].picmask, QStringLiteral("1"));
    EXPECT_EQ(plain[1].color, 77);
}

// The character number comes from the list's record, not from the edited one.
TEST(SortDialogsTest, TheCharacterIsTheStoredOne) {
    PageObjectList page = {rolePlay(QStringLiteral("Talk.wav:A"), 4),
                           soundLineAt(QStringLiteral("Talk.wav"), 10)};
    // The edited record's -1 would colour the line if it were used. The stored 4 is not negative,
    // so the line's colour stays 0.
    const PageObject edited = rolePlay(QStringLiteral("Talk.wav:A"), -1);
    editor::sortDialogs(page, 0, edited);
    EXPECT_EQ(page[1].color, 0);
}

// "Del Extra Controls": a small object is asked about once, an empty small CheckBox twice, and
// a record already deleted not at all.
TEST(DelExtraControlsTest, AsksAboutSmallAndEmptyObjects) {
    PageObject emptyCheck = object(T::CheckBox, 10, 10, 13, 13);
    PageObject labelled = object(T::CheckBox, 10, 10, 40, 30);
    labelled.text = QStringLiteral("yes");
    PageObject gone = object(T::Box, 0, 0, 1, 1);
    // At 1 by 1 pixel this box is small enough to be asked about; the lock alone keeps the
    // question away.
    gone.lock = true;
    struct Case {
        const char* what;
        PageObject o;
        // The scripted replies in the order the questions come, followed by how many questions are
        // expected and whether the record ends up locked.
        std::vector<bool> answers;
        int questions;
        bool deleted;
    };
    // The size limit lies between 4 and 5 pixels, and one side of 5 is enough to escape: the 4 by
    // 4 box is asked about, the 5 by 4 box is not.
    const Case cases[] = {
        {"empty CheckBox, No twice", emptyCheck, {false, false}, 2, false},
        {"empty CheckBox, Yes at the second", emptyCheck, {false, true}, 2, true},
        {"a 4-pixel box", object(T::Box, 0, 0, 4, 4), {true}, 1, true},
        {"a 5-pixel box", object(T::Box, 0, 0, 5, 4), {}, 0, false},
        {"a CheckBox with text", labelled, {}, 0, false},
        {"already deleted", gone, {}, 0, true},
    };
    for (const Case& c : cases) {
        PageObjectList page = {c.o};
        QStringList asked;
        size_t next = 0;
        editor::delExtraControls(page, [&](const QString& question) {
            asked << question;
            // The index moves on only while a reply is left; after that the answer is No. An
            // unexpected extra question therefore cannot read past the script, and shows up in the
            // count below.
            return next < c.answers.size() && c.answers[next++];
        });
        EXPECT_EQ(asked.size(), c.questions) << c.what;
        EXPECT_EQ(page[0].lock, c.deleted) << c.what;
    }
    // The question ends with the type's name for a Box, but with nothing after the colon for a
    // CheckBox.
    EXPECT_EQ(editor::extraControlQuestion(object(T::Box, 0, 0, 1, 1)),
              QStringLiteral("Do you want to delete this extra control?\r\nthe control type is:OTBox"));
    EXPECT_EQ(editor::extraControlQuestion(emptyCheck),
              QStringLiteral("Do you want to delete this extra control?\r\nthe control type is:"));
}

// Both conditions count: a Text with another fileType and a Memo with fileType 3 stay equal to
// their originals in the whole-record comparison. The return value is the number converted.
TEST(ConvertTextToTextBoxTest, OnlyTheCorrectAnswerTexts) {
    PageObject answer = object(T::Text, 10, 40, 90, 80);
    answer.fileType = 3;
    PageObject content = object(T::Text, 10, 40, 90, 80);
    content.fileType = 1;
    PageObject answerMemo = object(T::Memo, 10, 40, 90, 80);
    answerMemo.fileType = 3;
    PageObjectList page = {content, answer, answerMemo};
    EXPECT_EQ(editor::convertTextToTextBox(page), 1);
    EXPECT_EQ(page[0], content);
    EXPECT_EQ(page[2], answerMemo);
    EXPECT_EQ(page[1].type, static_cast<quint8>(T::TextBox));
    EXPECT_TRUE(page[1].font.fontBold);
    EXPECT_EQ(page[1].font.fontSize, 12);
    // The bottom moves from 80 to 58, which is 18 pixels below the unchanged top of 40 in the
    // input.
    EXPECT_EQ(page[1].bottom, 58);
}

// The grid's rows: "*" after the row number of an object at most 1 pixel wide or high; flags
// and text fields as the file has them.
TEST(ObjectGridTest, RowsAndTheirMarks) {
    struct Case {
        PageObject o;
        QString number;
    };
    // The coordinates are left, top, right, bottom. A side of 2 gets no mark, a side of 1 or 0
    // does. The box with swapped corners has sides of -2 and is not marked, so a plain signed "at
    // most 1" test would fail here.
    const Case cases[] = {
        {object(T::Box, 10, 10, 12, 12), QStringLiteral("1")},
        {object(T::Box, 10, 10, 11, 40), QStringLiteral("1*")},
        {object(T::Box, 10, 10, 40, 10), QStringLiteral("1*")},
        {object(T::Box, 12, 12, 10, 10), QStringLiteral("1")},
        {object(T::Line, 10, 10, 10, 40), QStringLiteral("1*")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::objectGridRow(c.o, 0).value(0), c.number) << c.o.left << c.o.right << c.o.top;

    PageObject o = object(T::Text, 1, 2, 3, 4);
    o.fileType = 3;
    o.picID = QStringLiteral("Bell");
    o.lock = true;
    o.color = 255;
    // The row index counts from zero and the shown number from one, so 6 gives "7".
    const QStringList row = editor::objectGridRow(o, 6);
    ASSERT_EQ(row.size(), editor::ObjectGridColumns);
    EXPECT_EQ(row[0], QStringLiteral("7"));
    EXPECT_EQ(row[1], QStringLiteral("3"));
    EXPECT_EQ(row[2], coursedata::getObjectTypeDisplayName(o.type));
    // The name is padded with blanks to 25 characters: "Bell" plus 21 blanks.
    EXPECT_EQ(row[8], QStringLiteral("Bell").leftJustified(25, u' '));
    EXPECT_EQ(row[14], QStringLiteral("False"));
    EXPECT_EQ(row[16], QStringLiteral("True"));
    EXPECT_EQ(row[17], QStringLiteral("255"));
    EXPECT_EQ(editor::objectGridHeadings().value(6), QStringLiteral("bottom"));
    EXPECT_EQ(editor::objectGridHeadings().size(), editor::ObjectGridColumns);
}

// A page without objects: the heading row and one empty row.
TEST(ObjectGridTest, AnEmptyPage) {
    editor::ObjectGridModel model;
    model.setObjects({});
    // The headings take row 0 of the model, so objects start at row 1, and that row exists even
    // with nothing to show.
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 25);
    EXPECT_EQ(model.cell(0, 1), QStringLiteral("File Type"));
    EXPECT_EQ(model.cell(1, 0), QString());
}

}  // namespace
