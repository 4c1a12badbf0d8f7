/*
 * Checks the writer and the reader of fixed-layout binary records: little-endian integers, 16-bit
 * Booleans and space-padded text in a code page. The writer and reader tests compare with bytes
 * spelled out by hand, so a mistake made alike on both sides still shows, and one round trip then
 * joins the two. The bytes carry no field names or widths, so fields must be read in the order and
 * at the widths they were written. The other tests cover short data, a negative width, and skips
 * and seeks outside the data, which the reader reports through ok().
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

using platform::CodePage;
using platform::RecordReader;
using platform::RecordWriter;

namespace {

// Takes ints because a braced 0xFF would be a narrowing error for a signed char; the cast keeps
// the low eight bits.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

}  // namespace

TEST(RecordReader, ReadsLittleEndianFields) {
    const QByteArray data = bytes({0x7F,                    // byte
                                   0x34, 0x12,              // int16 0x1234
                                   0xFE, 0xFF,              // int16 -2
                                   0x78, 0x56, 0x34, 0x12,  // int32 0x12345678
                                   0xFF, 0xFF});            // Boolean True
    RecordReader reader(data);
    // The reads must follow the layout above: they move on by 1 + 2 + 2 + 4 + 2 = 11 bytes, the
    // whole of the data.
    EXPECT_EQ(reader.readByte(), 0x7F);
    EXPECT_EQ(reader.readInt16(), 0x1234);
    EXPECT_EQ(reader.readInt16(), -2);
    EXPECT_EQ(reader.readInt32(), 0x12345678);
    EXPECT_TRUE(reader.readBool16());
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.remaining(), 0);
}

TEST(RecordReader, AnyNonZeroBooleanReadsTrue) {
    // The third pair is 0x8000, with its low byte zero, so a reader that looked at one byte would
    // take it for False.
    RecordReader reader(bytes({0, 0, 1, 0, 0, 0x80, 0xFF, 0xFF}));
    EXPECT_FALSE(reader.readBool16());
    EXPECT_TRUE(reader.readBool16());
    EXPECT_TRUE(reader.readBool16());
    EXPECT_TRUE(reader.readBool16());
}

TEST(RecordWriter, WritesBooleansAsZeroAndMinusOne) {
    RecordWriter writer;
    writer.writeBool16(true);
    writer.writeBool16(false);
    // True is -1, whose 16-bit form has all bits set.
    EXPECT_EQ(writer.data(), bytes({0xFF, 0xFF, 0, 0}));
}

TEST(RecordWriter, PadsTextWithSpacesAndCutsItAtTheWidth) {
    RecordWriter writer;
    writer.writeText(QStringLiteral("ab"), 5);
    writer.writeText(QStringLiteral("abcdef"), 3);
    writer.writeText(QString(), 2);
    writer.writeText(QStringLiteral("x"), 0);
    // The fields join without separators: "ab" and three spaces, "abc", two spaces for the empty
    // text, and nothing for width 0.
    EXPECT_EQ(writer.data(), QByteArray("ab   abc  "));
}

TEST(RecordWriter, WritesTextInItsCodePage) {
    RecordWriter persian(CodePage::Windows1256);
    persian.writeText(QStringLiteral("\u0627\u067E"), 4);
    // The two letters take one byte each in this code page, so two bytes of padding fill the width
    // of 4.
    EXPECT_EQ(persian.data(), bytes({0xC7, 0x81, ' ', ' '}));

    RecordWriter ansi;
    ansi.writeText(QStringLiteral("\u20AC\u0627"), 2);  // the Persian letter has no byte here
    EXPECT_EQ(ansi.data(), bytes({0x80, '?'}));
}

TEST(Records, EveryFieldRoundTrips) {
    RecordWriter writer(CodePage::Windows1256);
    writer.writeByte(0xFF);
    writer.writeInt16(std::numeric_limits<qint16>::min());
    writer.writeInt16(std::numeric_limits<qint16>::max());
    writer.writeInt32(std::numeric_limits<qint32>::min());
    writer.writeInt32(-1);
    writer.writeBool16(true);
    writer.writeBool16(false);
    writer.writeText(QStringLiteral("\u0633\u0644\u0627\u0645"), 10);
    writer.writeText(QStringLiteral(" lead"), 8);
    writer.writeBytes(bytes({0, 1, 2}));
    // Text counts at its full width, 10 and 8, not at its 4 and 5 characters, which makes 38 bytes
    // in all.
    EXPECT_EQ(writer.size(), 1 + 2 + 2 + 4 + 4 + 2 + 2 + 10 + 8 + 3);

    RecordReader reader(writer.data(), CodePage::Windows1256);
    EXPECT_EQ(reader.readByte(), 0xFF);
    EXPECT_EQ(reader.readInt16(), std::numeric_limits<qint16>::min());
    EXPECT_EQ(reader.readInt16(), std::numeric_limits<qint16>::max());
    EXPECT_EQ(reader.readInt32(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(reader.readInt32(), -1);
    EXPECT_TRUE(reader.readBool16());
    EXPECT_FALSE(reader.readBool16());
    // readText returns the padding too: 4 letters and 6 spaces.
    EXPECT_EQ(reader.readText(10), QStringLiteral("\u0633\u0644\u0627\u0645      "));
    EXPECT_EQ(reader.readTrimmedText(8), QStringLiteral(" lead"));  // only the padding goes
    EXPECT_EQ(reader.readBytes(3), bytes({0, 1, 2}));
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.remaining(), 0);
}

TEST(RecordReader, TrimmedTextOfAnAllSpaceFieldIsEmpty) {
    RecordReader reader(QByteArray("    "));
    EXPECT_EQ(reader.readTrimmedText(4), QString());
    // An empty text is no failure in itself; ok() tells it from a field that was cut short.
    EXPECT_TRUE(reader.ok());
}

// A field that runs past the end gives zero or empty and clears ok(); the reader then stays
// at the end, so later fields fail too rather than reading from the middle of the short one.
TEST(RecordReader, ReadPastTheEndYieldsZeroAndClearsOk) {
    struct Case {
        const char* name;
        int available;  // bytes of 0xFF, fewer than the field needs
        std::function<bool(RecordReader&)> readGivesNothing;
    };
    // The negative width fails although three bytes are there to read.
    const std::vector<Case> cases = {
        {"byte", 0, [](RecordReader& r) { return r.readByte() == 0; }},
        {"int16", 1, [](RecordReader& r) { return r.readInt16() == 0; }},
        {"int32", 3, [](RecordReader& r) { return r.readInt32() == 0; }},
        {"bool", 1, [](RecordReader& r) { return !r.readBool16(); }},
        {"text", 3, [](RecordReader& r) { return r.readText(4).isEmpty(); }},
        {"trimmed text", 3, [](RecordReader& r) { return r.readTrimmedText(4).isEmpty(); }},
        {"bytes", 3, [](RecordReader& r) { return r.readBytes(4).isEmpty(); }},
        {"negative width", 3, [](RecordReader& r) { return r.readText(-1).isEmpty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with 0xFF, so a value pieced together from the short field would not be zero.
        RecordReader reader(QByteArray(c.available, '\xFF'));
        EXPECT_TRUE(c.readGivesNothing(reader));
        EXPECT_FALSE(reader.ok());
        EXPECT_EQ(reader.remaining(), 0);
        // With three bytes left by a failed int32, a reader that had stayed in place would give
        // 0xFF here.
        EXPECT_EQ(reader.readByte(), 0);
        EXPECT_FALSE(reader.ok());
    }
}

TEST(RecordReader, SkipAndSeekOutsideTheDataClearOk) {
    RecordReader skipping(QByteArray(4, 'a'));
    skipping.skip(2);
    EXPECT_TRUE(skipping.ok());
    EXPECT_EQ(skipping.position(), 2);
    // From position 2 this would lead to 5, past the end at 4.
    skipping.skip(3);
    EXPECT_FALSE(skipping.ok());

    // The nearest positions outside four bytes of data, whose valid range is 0 to 4.
    for (qsizetype position : {qsizetype(-1), qsizetype(5)}) {
        RecordReader seeking(QByteArray(4, 'a'));
        seeking.seek(position);
        EXPECT_FALSE(seeking.ok()) << position;
    }

    RecordReader seeking(bytes({1, 2, 3, 4}));
    seeking.seek(4);  // the end itself is a valid place
    EXPECT_TRUE(seeking.ok());
    seeking.seek(2);
    // Positions count from zero, so 2 holds the third byte; having been at the end does not stop a
    // seek back.
    EXPECT_EQ(seeking.readByte(), 3);
    EXPECT_TRUE(seeking.ok());
}
