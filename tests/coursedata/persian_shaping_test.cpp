/*
 * Checks how logical Persian text turns into the glyph bytes a font draws, and how the table
 * behind those glyphs is written and read back. The shaping tests share one path: Windows-1256
 * bytes are decoded, a shaper replaces them with codes from a synthetic table, and the result is
 * encoded again and compared byte by byte. Shaped text is in visual order, last letter first,
 * while stretched words stay in logical order. The table tests need no shaper: they turn a table
 * into a record and parse it whole, altered or cut short.
 */
#include <gtest/gtest.h>

#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianshaper.h"
#include "persianfixture.h"

using namespace persianfixture;
using coursedata::PersianCharTable;
using coursedata::PersianShaper;

namespace {

// GoogleTest builds a new fixture for each test, so a test may change `table` without affecting
// the others.
class PersianShaping : public ::testing::Test {
protected:
    // The glyph bytes of one logical line, shaped for `font`.
    QByteArray shape(const QByteArray& logical, const QString& font = QStringLiteral("Vajeh")) const {
        // The last argument switches the conversion on; with false the text comes back unshaped.
        // Windows-1256 assigns a character to all 256 codes, so the glyph bytes survive the way
        // through QString and back.
        return bytes(shaper.convertPersianText(text(logical), font, true));
    }
    // The size comes from the list, not from a terminating NUL, so any code can be listed.
    static QByteArray b(std::initializer_list<char> codes) { return QByteArray(codes.begin(), codes.size()); }

    // Must stay declared before `shaper`, which is constructed from it. The shaper goes on reading
    // this object, so a later change to the table shows in the next conversion.
    PersianCharTable table = makeTable();
    PersianShaper shaper{table};
};

// The glyph code names both form and letter. Beh, Dal, Seen, Beh splits after Dal into two joined
// groups and gives 92 a5 94 a2: final Beh, initial Seen, final Dal, initial Beh. A right-only
// letter that opens a word takes its initial form even though nothing joins after it: Dal, Beh
// gives 82 a4.
TEST_F(PersianShaping, PositionalForms) {
    const struct {
        const char* what;
        QByteArray logical;
        QByteArray visual;
    } cases[] = {
        {"one letter: isolated", b({Beh}), b({isolated(BehAt)})},
        {"two letters: final of the second written first, then initial", b({Beh, Dal}),
         b({finalForm(DalAt), initial(BehAt)})},
        {"medial between two joining letters", b({Beh, Seen, Beh}),
         b({finalForm(BehAt), medial(SeenAt), initial(BehAt)})},
        {"a right-only letter ends the joined group: isolated at the end", b({Dal, Beh}),
         b({isolated(BehAt), initial(DalAt)})},
        {"a right-only letter ends the joined group: initial inside", b({Beh, Dal, Seen, Beh}),
         b({finalForm(BehAt), initial(SeenAt), finalForm(DalAt), initial(BehAt)})},
        {"words are shaped apart", b({Beh, ' ', Beh}), b({isolated(BehAt), ' ', isolated(BehAt)})},
        {"keheh is shaped as kaf", b({Keheh}), b({isolated(KafAt)})},
    };
    // Compared as hex, so that a failure prints readable codes instead of raw bytes above 0x7F.
    for (const auto& c : cases)
        EXPECT_EQ(shape(c.logical).toHex(' '), c.visual.toHex(' ')) << c.what;
}

// The pair collapses into one glyph, so the output is shorter than the input: Beh, Lam, Alef gives
// the two bytes e1 a2. Which ligature is used depends on whether the letter before lam joins
// forward; Dal does not, so the unjoined glyph 0 follows it.
TEST_F(PersianShaping, LamAlefLigature) {
    const struct {
        const char* what;
        QByteArray logical;
        QByteArray visual;
        QString font;
    } cases[] = {
        {"at a word's start: glyph 0", b({Lam, Alef}), b({glyph(0)}), QStringLiteral("Vajeh")},
        {"after a joining letter: glyph 1", b({Beh, Lam, Alef}), b({glyph(1), initial(BehAt)}),
         QStringLiteral("Vajeh")},
        {"after a right-only letter: glyph 0", b({Dal, Lam, Alef}), b({glyph(0), initial(DalAt)}),
         QStringLiteral("Vajeh")},
        {"Parwin draws the joined ligature with code 231", b({Beh, Lam, Alef}), b({'\xe7', initial(BehAt)}),
         QStringLiteral("Parwin")},
        {"lam without alef keeps its own glyph", b({Lam, Beh}), b({finalForm(BehAt), initial(LamAt)}),
         QStringLiteral("Vajeh")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(c.logical, c.font).toHex(' '), c.visual.toHex(' ')) << c.what;
}

// Reversal works on whole words here, and digits count as such a run too: "12" is not turned into
// "21".
TEST_F(PersianShaping, LatinRunsKeepTheirOrder) {
    EXPECT_EQ(shape(b({Beh, ' ', 'a', 'b', 'c', ' ', Beh})),
              b({isolated(BehAt), ' ', 'a', 'b', 'c', ' ', isolated(BehAt)}));
    // Each English word keeps its letters; the words come out in reversed order.
    EXPECT_EQ(shape("abc def"), QByteArray("def abc"));
    EXPECT_EQ(shape("CD 12"), QByteArray("12 CD"));
}

// Each code is shaped alone, once per font, because Parwin keeps or replaces some characters that
// Vajeh takes from its glyph list. Output length can differ from input length: the ellipsis is one
// code in and three out.
TEST_F(PersianShaping, OtherCharacters) {
    const struct {
        char in;
        QByteArray vajeh;
        QByteArray parwin;
    } cases[] = {
        {'(', ")", ")"},  // the mirror pair replace each other
        {')', "(", "("},
        {'\xc2', b({glyph(2)}), b({glyph(2)})},  // the special character
        {'\xc5', b({glyph(3)}), b({glyph(3)})},  // first character of special text 1
        {'\xc4', b({glyph(4)}), b({glyph(4)})},  // special text 2
        {'\x9d', b({glyph(6)}), b({glyph(6)})},  // zero-width non-joiner
        {'.', b({glyph(7)}), "."},
        {'-', b({glyph(8)}), "-"},
        {'\x96', b({glyph(8)}), "-"},  // en dash
        {'/', b({glyph(9)}), b({glyph(9)})},
        {'!', b({glyph(10)}), b({glyph(10)})},
        {'_', b({glyph(11)}), b({glyph(11)})},
        {'\xbb', b({glyph(12)}), b({glyph(12)})},
        {'\xab', b({glyph(13)}), b({glyph(13)})},
        {'\xc3', b({glyph(14)}), b({glyph(14)})},
        {'\xc1', b({glyph(14)}), b({glyph(14)})},
        {'[', b({glyph(15)}), b({glyph(15)})},
        {']', b({glyph(16)}), b({glyph(16)})},
        {'\x85', "...", "..."},  // the ellipsis becomes three full stops
        {'\xba', ";", ";"},
        {'\xf3', "\xb4", "\xb4"},
        {'\xd7', "*", "*"},
        {Tatweel, "\x83", "_"},
        {':', ":", "&"},
        {'\t', " ", " "},
        {'\xf0', "\xc8", "\xc8"},
        {'?', "?", "?"},
        {',', ",", ","},
    };
    // The code goes through uchar for the message because plain char may be signed: 0xC2 would
    // otherwise print as -62 instead of 194.
    for (const auto& c : cases) {
        EXPECT_EQ(shape(QByteArray(1, c.in)).toHex(' '), c.vajeh.toHex(' '))
            << "Vajeh, code " << int(uchar(c.in));
        EXPECT_EQ(shape(QByteArray(1, c.in), QStringLiteral("Parwin")).toHex(' '), c.parwin.toHex(' '))
            << "Parwin, code " << int(uchar(c.in));
    }
    EXPECT_EQ(shape(QByteArray(1, Tatweel), QStringLiteral("Tarkib")), QByteArray("\x7f"));
    // Mirrored brackets around a word read right to left.
    EXPECT_EQ(shape(b({'(', Beh, Beh, ')'})), b({'(', finalForm(BehAt), initial(BehAt), ')'}));
}

// The names are spelled in mixed case on purpose: the font is found whatever the case.
TEST_F(PersianShaping, FontsChooseTheirBlock) {
    const std::pair<QString, coursedata::PersianFont> fonts[] = {
        {QStringLiteral("Vajeh"), coursedata::PersianFont::Vajeh},
        {QStringLiteral("tarkib"), coursedata::PersianFont::Tarkib},
        {QStringLiteral("PARWIN"), coursedata::PersianFont::Parwin},
        {QStringLiteral("fLaSh"), coursedata::PersianFont::Flash},
    };
    for (const auto& [name, font] : fonts) {
        // The letter at position p sits at index 36 - p, so Beh (2) is at index 34. The marker
        // 0x7E lies outside the fixture's glyph codes, so it can only come from the block changed
        // here.
        table.fontBlocks[static_cast<int>(font)].isolated[36 - BehAt] = '\x7e';
        EXPECT_EQ(shape(b({Beh}), name), QByteArray("\x7e")) << name.toStdString();
        // Without this reset, the markers of earlier fonts would remain and a wrong block could
        // still give the expected byte. Assigning keeps the same object, which the shaper reads.
        table = makeTable();
    }
}

// Two outcomes must be kept apart: the text comes back as given when conversion is off or the font
// name is blank, but comes back empty when it holds only spaces or the font has no block.
TEST_F(PersianShaping, UnshapedResults) {
    const QString persian = text(b({Beh, Dal}));
    EXPECT_EQ(shaper.convertPersianText(persian, QStringLiteral("Vajeh"), false), persian);  // flag off
    EXPECT_EQ(shaper.convertPersianText(persian, QStringLiteral("  "), true), persian);      // blank font
    // QString compares null and empty strings as equal, so these checks accept either.
    EXPECT_EQ(shaper.convertPersianText(QStringLiteral("   "), QStringLiteral("Vajeh"), true), QString());
    EXPECT_EQ(shaper.convertPersianText(persian, QStringLiteral("Lohnegar"), true), QString());
    EXPECT_EQ(shaper.convertPersianText(persian, QStringLiteral("Arial"), true), QString());
}

TEST_F(PersianShaping, WithoutATableTextStaysAsGiven) {
    const PersianCharTable empty;
    const PersianShaper unloaded(empty);
    // Mixes a letter, punctuation with its own glyphs, a Latin word and the ligature pair, so each
    // kind of lookup would show if it ran on the empty table.
    const QString mixed = text(b({Beh, ' ', '.', '!', 'a', 'b', ' ', Lam, Alef}));
    const QString shaped = unloaded.convertPersianText(mixed, QStringLiteral("Vajeh"), true);
    EXPECT_EQ(shaped, mixed);
    EXPECT_FALSE(shaped.contains(QChar(0)));
}

// Lines are shaped one by one and keep their order; only the text within a line is reversed. Empty
// lines and a final CR LF must survive.
TEST_F(PersianShaping, ConvertPersianLines) {
    const QString crlf = QStringLiteral("\r\n");
    const QString one = text(b({Beh}));
    const QString two = text(b({Dal}));
    const QString shapedOne = text(b({isolated(BehAt)}));
    const QString shapedTwo = text(b({isolated(DalAt)}));
    const QString vajeh = QStringLiteral("Vajeh");
    EXPECT_EQ(shaper.convertPersianLines(one + crlf + two, vajeh, true), shapedOne + crlf + shapedTwo);
    EXPECT_EQ(shaper.convertPersianLines(one + crlf, vajeh, true), shapedOne + crlf);
    EXPECT_EQ(shaper.convertPersianLines(one + crlf + crlf + two, vajeh, true),
              shapedOne + crlf + crlf + shapedTwo);
    EXPECT_EQ(shaper.convertPersianLines(QString(), vajeh, true), QString());
}

// One call inserts at most one Tatweel: Beh, Seen, Beh has two joints, and only the first is
// stretched. The trailing space in some rows keeps the joint under test away from the end, where
// it would be skipped. An unstretched word is returned as given, except for a font without a
// block, which gives an empty result.
TEST_F(PersianShaping, StretchPersianWord) {
    const QString vajeh = QStringLiteral("Vajeh");
    const struct {
        const char* what;
        QByteArray word;
        QString font;
        QByteArray result;
        bool stretched;
    } cases[] = {
        {"first joint of two dual joiners", b({Beh, Seen, Beh}), vajeh, b({Beh, Tatweel, Seen, Beh}), true},
        {"dual before right-only", b({Beh, Dal, ' '}), vajeh, b({Beh, Tatweel, Dal, ' '}), true},
        {"the joint before the last character is not looked at", b({Dal, Beh, Seen}), vajeh,
         b({Dal, Beh, Seen}), false},
        {"lam-alef is never split", b({Lam, Alef, ' '}), vajeh, b({Lam, Alef, ' '}), false},
        {"shorter than 3 characters", b({Beh, Seen}), vajeh, b({Beh, Seen}), false},
        {"Lohnegar is accepted here", b({Beh, Seen, Beh}), QStringLiteral("Lohnegar"),
         b({Beh, Tatweel, Seen, Beh}), true},
        {"a font without a block", b({Beh, Seen, Beh}), QStringLiteral("Arial"), QByteArray(), false},
        {"a blank font name", b({Beh, Seen, Beh}), QStringLiteral(" "), b({Beh, Seen, Beh}), false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the check below fails if the call
        // leaves the flag unset.
        bool stretched = !c.stretched;
        EXPECT_EQ(bytes(shaper.stretchPersianWord(text(c.word), c.font, stretched)).toHex(' '),
                  c.result.toHex(' '))
            << c.what;
        EXPECT_EQ(stretched, c.stretched) << c.what;
    }
}

TEST(PersianCharTableFile, WriteAndParseRoundTrip) {
    PersianCharTable t = makeTable();
    // Two bytes each instead of the fixture's one, which moves what follows the texts: the kashida
    // goes from byte 1236 to 1238 and must still be found.
    t.specialText1 = QByteArray("\xc5\xc6");
    t.specialText2 = QByteArray("\xc4\xc3");
    const QByteArray record = coursedata::writePersianCharTable(t);
    ASSERT_EQ(record.size(), PersianCharTable::RecordSize);
    const auto parsed = coursedata::parsePersianCharTable(record);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->formLetters, t.formLetters);
    // The field has a fixed width of 35 bytes and is read back with its NUL padding, so it differs
    // from the five bytes that were written.
    EXPECT_EQ(parsed->separators, QByteArray(" ()[]").leftJustified(35, '\0'));
    EXPECT_EQ(parsed->specialText1, t.specialText1);
    EXPECT_EQ(parsed->specialText2, t.specialText2);
    EXPECT_EQ(parsed->mirrorPair, t.mirrorPair);
    EXPECT_EQ(parsed->ligatureFirst, Lam);
    EXPECT_EQ(parsed->ligatureSecond, Alef);
    EXPECT_EQ(parsed->kashida, Tatweel);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(parsed->fontBlocks[i].medial, t.fontBlocks[i].medial) << i;
        EXPECT_EQ(parsed->fontBlocks[i].glyphs, t.fontBlocks[i].glyphs) << i;
    }
}

// The replacement covers the isolated, final and initial forms of Flash only; its medial form
// keeps 144.
TEST(PersianCharTableFile, FlashFormsReadCode144AsI) {
    PersianCharTable t = makeTable();
    auto& flash = t.fontBlocks[static_cast<int>(coursedata::PersianFont::Flash)];
    // No fixture letter uses index 0 (they fill 30 to 35), so no letter's glyph is overwritten.
    flash.isolated[0] = flash.final[0] = flash.initial[0] = flash.medial[0] = '\x90';
    t.fontBlocks[0].isolated[0] = '\x90';
    const auto parsed = coursedata::parsePersianCharTable(coursedata::writePersianCharTable(t));
    ASSERT_TRUE(parsed);
    const auto& read = parsed->fontBlocks[static_cast<int>(coursedata::PersianFont::Flash)];
    EXPECT_EQ(read.isolated[0], 'I');
    EXPECT_EQ(read.final[0], 'I');
    EXPECT_EQ(read.initial[0], 'I');
    EXPECT_EQ(read.medial[0], '\x90');
    EXPECT_EQ(parsed->fontBlocks[0].isolated[0], '\x90');  // other fonts keep it
}

TEST(PersianCharTableFile, ShortOrInconsistentRecordsAreRefused) {
    const QByteArray record = coursedata::writePersianCharTable(makeTable());
    EXPECT_FALSE(coursedata::parsePersianCharTable(record.left(1000)));
    EXPECT_FALSE(coursedata::parsePersianCharTable(QByteArray()));
    // The table ends with `Kashida` at byte 1234 + a + b (here a = b = 1): one byte less is short.
    EXPECT_TRUE(coursedata::parsePersianCharTable(record.left(1237)));
    EXPECT_FALSE(coursedata::parsePersianCharTable(record.left(1236)));
    // Both altered copies keep the full record length, so they are refused for their content, not
    // their size. Writing to a copy detaches it and leaves `record` intact.
    QByteArray tooLong = record;
    tooLong[150] = 5;  // a special text of 5 bytes cannot fit the record
    EXPECT_FALSE(coursedata::parsePersianCharTable(tooLong));
    QByteArray negative = record;
    negative[151] = '\xff';
    EXPECT_FALSE(coursedata::parsePersianCharTable(negative));
}

}  // namespace
