/*
 * Checks how new page objects get their starting values and where some of them are placed. A type
 * code and a set of per-type defaults go into fillNewObject, which takes the defaults where they
 * are set and built-in values elsewhere, and for some types writes the built-ins back. A test that
 * reuses one set of defaults therefore depends on the order in which it creates objects. The
 * remaining tests share no state and cover file kinds, check box columns, text box sizes,
 * recording numbers, the free point for a voice and the tool palettes.
 */
#include <gtest/gtest.h>

#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/newobjectfields.h"
#include "editor/recordnumbers.h"
#include "editor/toolpalettes.h"
#include "editor/voiceplacement.h"

namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using namespace editor;

quint8 code(T type) {
    return static_cast<quint8>(type);
}

// The defaults come in by reference because filling an object can change them, and the caller may
// go on to inspect them or create further objects from them.
PageObject created(T type, coursedata::DefaultPropValues& defaults, int associate = -1) {
    PageObject o;
    o.type = code(type);
    fillNewObject(o.type, o, defaults, associate);
    return o;
}

QStringList pictures(const PageObject& o) {
    return {coursedata::fieldText(o.picID), coursedata::fieldText(o.picMove),
            coursedata::fieldText(o.picDown)};
}

// A new icon object stands on the page as its type's three built-in pictures; no other type of
// object is given a picture of its own.
TEST(NewObjectsTest, OnlyIconTypesTakeBuiltInPictures) {
    for (int typeCode = 0; typeCode < coursedata::DefaultPropValues::SlotCount; ++typeCode) {
        // Fresh defaults for each type keep the names one type writes back from reaching the next.
        coursedata::DefaultPropValues defaults;
        PageObject o;
        o.type = static_cast<quint8>(typeCode);
        fillNewObject(o.type, o, defaults, -1);
        const QStringList names = pictures(o);
        if (coursedata::isIconType(o.type))
            EXPECT_FALSE(names.contains(QString())) << typeCode;
        else
            EXPECT_EQ(names, (QStringList{QString(), QString(), QString()})) << typeCode;
    }
}

// Without a defaults file every type starts from its built-in names and looks.
TEST(NewObjectsTest, FieldsWithoutADefaultsFile) {
    coursedata::DefaultPropValues defaults;
    const PageObject text = created(T::Text, defaults);
    EXPECT_EQ(text.font.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(text.font.fontSize, 8);
    EXPECT_EQ(text.color, 0);
    EXPECT_EQ(text.backColor, 0xFFFFFF);
    const PageObject tick = created(T::CheckMark, defaults);
    // The tick depends on the font set with it: character 252 is a tick in WingDings but a "ü" in
    // an ordinary text font.
    EXPECT_EQ(tick.text, QString(QChar(252)));
    EXPECT_EQ(tick.font.fontName, QStringLiteral("WingDings"));
    EXPECT_EQ(tick.font.fontSize, 18);
    EXPECT_EQ(tick.backColor, 0xFFFFFF);
    const PageObject shape = created(T::Shape, defaults);
    EXPECT_EQ(shape.backColor, 0xFFFF);
    EXPECT_EQ(shape.font.fontSize, 8);
    EXPECT_EQ(shape.solid, 0);
    for (const T type : {T::Line, T::Box, T::Select}) {
        const PageObject o = created(type, defaults);
        EXPECT_EQ(o.font.fontSize, 8) << int(type);
        EXPECT_EQ(o.color, 0) << int(type);
    }
    // QString compares case-sensitively, so the uneven spellings, such as "soundMove" beside
    // "SoundDown", are part of what is checked.
    EXPECT_EQ(pictures(created(T::Sound, defaults)), (QStringList{"Sound", "soundMove", "SoundDown"}));
    EXPECT_EQ(pictures(created(T::Movie, defaults)), (QStringList{"Movie", "MovieMove", "MovieDown"}));
    EXPECT_EQ(pictures(created(T::Memo, defaults)), (QStringList{"Memo1_Up", "Memo1_Move", "Memo1_Down"}));
    EXPECT_EQ(pictures(created(T::HLI, defaults)), (QStringList{"Answer1", "Answer1Move", "Answer1Down"}));
    EXPECT_EQ(pictures(created(T::RolePlay, defaults)), (QStringList{"Sound", "soundMove", "SoundDown"}));
    const PageObject record = created(T::Record, defaults);
    EXPECT_EQ(pictures(record), (QStringList{"MIc1_Up", "MIc1_Move", "Mic1_Down"}));
    EXPECT_EQ(record.picmask, QStringLiteral("MIc_Trabsparent"));
    EXPECT_EQ(created(T::SoundHL, defaults, 14).associate, 14);
    EXPECT_EQ(created(T::Sound, defaults).text, QString());
}

// The icon types write their built-in names into their default; later objects take the
// default's names, trimmed; a film always has its own, and check marks write nothing.
TEST(NewObjectsTest, DefaultsGiveAndTake) {
    coursedata::DefaultPropValues defaults;
    created(T::Sound, defaults);
    EXPECT_EQ(pictures(defaults[0]), (QStringList{"Sound", "soundMove", "SoundDown"}));
    // The film gets its built-in names, yet slot 1 stays unset, unlike slot 0 after the sound
    // above.
    created(T::Movie, defaults);
    EXPECT_TRUE(isUnsetField(defaults[1].picID));
    created(T::CheckMark, defaults);
    EXPECT_TRUE(isUnsetField(defaults[4].font.fontName));

    defaults[0].picID = QStringLiteral("Bell  ");
    defaults[0].picMove = QStringLiteral(" BellMove");
    defaults[0].picDown = QStringLiteral("BellDown");
    EXPECT_EQ(pictures(created(T::Sound, defaults)), (QStringList{"Bell", "BellMove", "BellDown"}));

    // A blank first character is unset for messages only.
    defaults[11].picID = QStringLiteral(" x");
    // " x" in slot 11 counts as unset, so the message falls back to all three built-in names. The
    // same text in slot 13 is accepted below and comes out as "x".
    EXPECT_EQ(pictures(created(T::Message, defaults)),
              (QStringList{"Message", "MessageMove", "MessageDown"}));
    defaults[13].picID = QStringLiteral(" x");
    EXPECT_EQ(coursedata::fieldText(created(T::HLI, defaults).picID), QStringLiteral("x"));

    defaults[2].font = {QStringLiteral("Tahoma"), 14, true, true, false};
    defaults[2].color = 0x0000FF;
    const PageObject text = created(T::Text, defaults);
    EXPECT_EQ(text.font, defaults[2].font);
    EXPECT_EQ(text.color, 0x0000FF);

    defaults[5].font.fontSize = 29;
    defaults[5].backColor = 0xFF0000;
    defaults[5].solid = -1;
    const PageObject shape = created(T::Shape, defaults);
    EXPECT_EQ(shape.font.fontSize, 29);
    EXPECT_EQ(shape.backColor, 0xFF0000);
    EXPECT_EQ(shape.solid, -1);
}

TEST(NewObjectsTest, FileKindOfNewObjects) {
    for (const T type : {T::Sound, T::Movie, T::HyperLink, T::Message, T::SoundHL, T::HLI, T::RolePlay,
                         T::MessageText, T::ShapeTip})
        EXPECT_EQ(newObjectFileKind(code(type), true), 1) << int(type);
    // For these types the flag decides between 2 and 3, while the types above give 1 with the flag
    // set.
    for (const T type : {T::Text, T::Memo, T::CheckMark, T::Shape, T::Line, T::Box, T::Record, T::Select,
                         T::TextBox, T::CheckBox}) {
        EXPECT_EQ(newObjectFileKind(code(type), false), 2) << int(type);
        EXPECT_EQ(newObjectFileKind(code(type), true), 3) << int(type);
    }
}

// Three boxes of side 14 and gap 10 at (100, 50): a column at Tops 50, 74, 98.
TEST(NewObjectsTest, TheCheckBoxColumn) {
    // The dialog's object carries the column's settings in borrowed fields: the number of boxes as
    // text in picmask, the side as text in picMove and the gap in personajID.
    PageObject dialog;
    dialog.type = code(T::CheckBox);
    dialog.picmask = QStringLiteral("3");
    dialog.picMove = QStringLiteral("14");
    dialog.personajID = 10;
    dialog.text = QStringLiteral("group");
    const auto boxes = checkBoxColumn(dialog, {100, 50}, 3);
    // ASSERT rather than EXPECT, since the loop indexes tops by the number of boxes returned.
    ASSERT_EQ(boxes.size(), 3u);
    // Each top is the one before plus side and gap: 50 + 14 + 10 = 74, then 98.
    const int tops[] = {50, 74, 98};
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].left, 100);
        EXPECT_EQ(boxes[i].right, 114);
        EXPECT_EQ(boxes[i].top, tops[i]);
        EXPECT_EQ(boxes[i].bottom, tops[i] + 14);
        EXPECT_EQ(boxes[i].fileType, 3);
        EXPECT_EQ(boxes[i].text, QStringLiteral("group"));
    }
    // A count of 0 still yields one box.
    dialog.picmask = QStringLiteral("0");
    EXPECT_EQ(checkBoxColumn(dialog, {0, 0}, 2).size(), 1u);
}

TEST(NewObjectsTest, ATextBoxIsMeasuredInItsOwnFont) {
    PageObject small;
    small.text = QStringLiteral("abc");
    small.font.fontName = QStringLiteral("DejaVu Sans");
    small.font.fontSize = 8;
    PageObject large = small;
    large.font.fontSize = 24;
    const QSize a = textBoxSize(small);
    const QSize b = textBoxSize(large);
    EXPECT_GT(a.width(), 0);
    // The font is three times as large, but pixel sizes vary with the platform's rendering, so the
    // test asks only for more than double.
    EXPECT_GT(b.width(), a.width() * 2);
    EXPECT_GT(b.height(), a.height() * 2);
}

// The parts before the number add up to 2 + 1 + 2 + 1 + 2 + 1 = 9 characters, the length of
// "D0U01L02R", so the digits begin at index 9.
core::BookLayout layout(int digits) {
    core::BookLayout book;
    book.bookCodeLength = 2;
    book.unitPrefixLength = 1;
    book.unitDigits = 2;
    book.lessonLetterLength = 1;
    book.pageDigits = 2;
    book.recordSeparatorLength = 1;
    book.recordNumberDigits = static_cast<qint16>(digits);
    return book;
}

TEST(NewObjectsTest, TheNextFreeRecordingNumber) {
    const QString start = QStringLiteral("D0U01L02R");
    EXPECT_EQ(getLastRecordedVoiceNumber(start, {}, layout(3)), QStringLiteral("001"));
    // The result is one past the highest number in use, not the first gap: 004 and 012 give 013
    // although 001 is free. Case is ignored in the name and the extension. The 099 belongs to
    // another start, and a name without digits adds nothing.
    EXPECT_EQ(getLastRecordedVoiceNumber(start,
                                         {"D0U01L02R004.wav", "d0u01l02r012.WAV", "D0U01L03R099.wav",
                                          "D0U01L02R.wav", "D0U01L02R007.var", "progress.xml"},
                                         layout(3)),
              QStringLiteral("013"));
    EXPECT_EQ(getLastRecordedVoiceNumber(start, {"D0U01L02R98.wav"}, layout(2)), QStringLiteral("99"));
    // Every number is taken: none is handed out again.
    EXPECT_EQ(getLastRecordedVoiceNumber(start, {"D0U01L02R99.wav"}, layout(2)), std::nullopt);
}

TEST(NewObjectsTest, TheVoicePlacementSearchesFromTheMiddle) {
    // With nothing covered the search ends where it starts, at half of each side less one: 680 / 2
    // - 1 = 339 and 412 / 2 - 1 = 205.
    EXPECT_EQ(freePointForVoicePlacement({680, 412}, [](int, int) { return false; }), QPoint(339, 205));
    // An object over the middle rows from 150 to 250: the first free row above it, then the
    // first free column to the left of the middle on that row.
    const auto covered = [](int x, int y) { return y >= 150 && y <= 250 && x >= 0; };
    // Rows 205 up to 150 are covered, so 149 is the first free one; column 339 is free there and
    // needs no move to the left.
    EXPECT_EQ(freePointForVoicePlacement({680, 412}, covered), QPoint(339, 149));
    // Covered from the top to the middle's row: the row below it.
    const auto upper = [](int, int y) { return y <= 206; };
    // No row above is free in this case, so the search has to turn downwards, and 207 is the first
    // row past the covered ones.
    EXPECT_EQ(freePointForVoicePlacement({680, 412}, upper), QPoint(339, 207));
}

TEST(NewObjectsTest, ThePalettesTools) {
    const int toolBar[] = {2, 3, 4, 5, 7, 6, 10};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(toolBarTool(i), (ToolArm{toolBar[i], -1})) << i;
    EXPECT_EQ(toolBarTool(7), std::nullopt);
    struct Panel {
        int index;
        ToolArm arm;
    };
    // Tool 12 is armed from two places: index 13 adds the value 14, while index 15 leaves the
    // second value at its default.
    const Panel panel[] = {{0, {0}},   {7, {9}},   {11, {1}},  {12, {11}}, {13, {12, 14}},
                           {14, {15}}, {15, {12}}, {16, {13}}, {17, {16}}, {18, {18}},
                           {19, {19}}, {20, {20}}, {21, {21}}};
    for (const Panel& p : panel)
        EXPECT_EQ(panelTool(p.index), p.arm) << p.index;
    // Gaps inside the panel's range arm nothing, just like indexes beyond either end.
    for (const int none : {1, 6, 8, 10, 22, -1})
        EXPECT_EQ(panelTool(none), std::nullopt) << none;
}

}  // namespace
