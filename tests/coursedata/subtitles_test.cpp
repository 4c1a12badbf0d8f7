/*
 * Checks how a subtitle file's name is made from a book code and a movie path, and that the byte
 * coding of text lines can be undone.
 */
#include <gtest/gtest.h>

#include "coursedata/archives/archiveformat.h"
#include "coursedata/subtitles/subtitlefilename.h"
#include "coursedata/subtitles/textlinecoding.h"
#include "platform/text/codepages.h"

namespace {

// The name after the last "\" loses its extension and first two characters, and the book code
// takes their place: B1U03C02 becomes U03C02, then B2U03C02.tit. A path without "\" gives no name,
// as "/" doesn't count as a separator.
TEST(SubtitleFileName, BookCodeThenTheMoviesUnitAndPagePart) {
    const struct {
        QString book;
        QString moviePath;
        QString subtitle;
    } cases[] = {
        {QStringLiteral("B2"), QStringLiteral("C:\\Course\\MPG\\B1\\B1U03C02.wmv"),
         QStringLiteral("B2U03C02.tit")},
        {QStringLiteral("X5"), QStringLiteral("/media/disc/123.tzh\\MPG\\e1u01a.WMV"),
         QStringLiteral("X5u01a.tit")},
        {QStringLiteral("B2"), QStringLiteral("B1U03C02.wmv"), QString()},  // no "\"
        {QStringLiteral("B2"), QStringLiteral("/media/disc/B1U03C02.wmv"), QString()},
        {QStringLiteral("B2"), QStringLiteral("folder\\ab.wmv"), QStringLiteral("B2.tit")},
        {QStringLiteral("B2"), QStringLiteral("folder\\a.wmv"),
         QStringLiteral("B2.tit")},  // too short to cut
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursedata::getSubtitleFileName(c.book, c.moviePath), c.subtitle) << c.moviePath.toStdString();
}

TEST(TextLineCoding, EveryByteValueSurvives) {
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QByteArray encoded = coursedata::encodeTextLineBytes(all);
    ASSERT_EQ(encoded.size(), 256);
    // Guards against a coding that changes nothing, which would pass the round trip too.
    EXPECT_NE(encoded, all);
    EXPECT_EQ(coursedata::decodeTextLineBytes(encoded), all);
}

TEST(TextLineCoding, ReversedAndShifted) {
    const int shift = coursedata::TextLineShift;
    const QByteArray encoded = coursedata::encodeTextLineBytes("AB\xff");
    // The last byte comes first, and each is shifted. The mask shows that 0xff wraps round within
    // a byte.
    EXPECT_EQ(encoded, QByteArray() + char((0xff + shift) & 0xff) + char('B' + shift) + char('A' + shift));
    EXPECT_EQ(coursedata::encodeTextLineBytes(""), QByteArray());
    EXPECT_EQ(coursedata::decodeTextLineBytes(""), QByteArray());
}

}  // namespace
