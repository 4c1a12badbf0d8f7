#include <gtest/gtest.h>

#include <QStringList>

#include "coursedata/persian/persianshaper.h"
#include "coursedata/persian/persianwrap.h"
#include "persianfixture.h"

using namespace persianfixture;

namespace {

// Every glyph is one unit wide, so widths are character counts.
class PersianWrapping : public ::testing::Test {
protected:
    static QString t(const QByteArray& logical) { return text(logical); }

    coursedata::PersianCharTable table = makeTable();
    coursedata::PersianShaper shaper{table};
    std::vector<QString> measured;
    coursedata::PersianWrap wrap{shaper, [this](const QString& glyphs) {
                                     measured.push_back(glyphs);
                                     return static_cast<double>(glyphs.size());
                                 }};
    const QString vajeh = QStringLiteral("Vajeh");
    const QString crlf = QStringLiteral("\r\n");
};

TEST_F(PersianWrapping, BreaksLinesThatDoNotFit) {
    const QString b = t(QByteArray(1, Beh));
    // Each unit measures a space and its glyph: 2. Units are added while the sum stays below 5.
    const QString text = b + u' ' + b + u' ' + b + u' ' + b;
    EXPECT_EQ(wrap.wrapPersianText(text, 5, vajeh, true, false),
              u' ' + b + u' ' + b + u' ' + u' ' + crlf + b + u' ' + b + crlf);
    // Units are measured shaped: a space, then the unit's glyphs.
    EXPECT_EQ(measured.front(), QStringLiteral(" ") + t(QByteArray(1, isolated(BehAt))));
}

TEST_F(PersianWrapping, ParagraphsAndOverlongUnits) {
    const QString b = t(QByteArray(1, Beh));
    const QString longWord = t(QByteArray(6, Beh));
    EXPECT_EQ(wrap.wrapPersianText(b + crlf + b, 10, vajeh, true, false), b + crlf + b + crlf);
    // A unit wider than the whole width that opens its paragraph follows a line of two spaces.
    EXPECT_EQ(wrap.wrapPersianText(longWord, 4, vajeh, true, false),
              QStringLiteral("  ") + crlf + longWord + crlf);
    EXPECT_EQ(wrap.wrapPersianText(QString(), 4, vajeh, true, false), QString());
}

TEST_F(PersianWrapping, DollarGroupStaysOnOneLine) {
    const QString bb = t(QByteArray(3, Beh));
    const QString group = u'$' + bb + u' ' + bb + u' ' + bb + u'$';
    const QString text = bb + u' ' + group + u' ' + bb;
    const QString wrapped = wrap.wrapPersianText(text, 9, vajeh, true, false);
    const QStringList lines = wrapped.split(crlf);
    bool whole = false;
    for (const QString& line : lines)
        whole = whole || line.trimmed() == group;
    EXPECT_TRUE(whole) << wrapped.toStdString();
    // Without the marks the same words would be spread over several lines.
    EXPECT_FALSE(
        wrap.wrapPersianText(bb + u' ' + bb + u' ' + bb + u' ' + bb + u' ' + bb, 9, vajeh, true, false)
            .contains(bb + u' ' + bb + u' ' + bb));
}

TEST_F(PersianWrapping, JustifyStretchesWordsThenWidensGaps) {
    const QString word = t(QByteArray(3, Beh));
    const QString stretched = t(QByteArray() + Beh + Tatweel + Beh + Tatweel + Beh);
    // Shaped width 8, room for 4 stretching characters: two per word, word after word.
    EXPECT_EQ(wrap.justifyPersianLine(word + u' ' + word + u' ', 12, vajeh, true),
              stretched + u' ' + stretched + u' ');

    // Words without a joint cannot be stretched: the room goes to the gaps, one space per gap
    // on each pass.
    const QString dd = t(QByteArray(2, Dal));
    EXPECT_EQ(wrap.justifyPersianLine(dd + u' ' + dd + u' ', 10, vajeh, true),
              dd + QStringLiteral("   ") + dd + QStringLiteral("   "));
}

TEST_F(PersianWrapping, JustifyOnlyWhenAsked) {
    const QString line = t(QByteArray(3, Beh)) + u' ';
    EXPECT_EQ(wrap.justifyPersianLine(line, 40, vajeh, false), line);
    EXPECT_EQ(wrap.justifyPersianLine(line, 40, QStringLiteral(" "), true), line);
    // A line that is already too wide is not touched.
    EXPECT_EQ(wrap.justifyPersianLine(line, 2, vajeh, true), line);
}

TEST_F(PersianWrapping, WrapJustifiesEveryLineButTheLast) {
    const QString word = t(QByteArray(3, Beh));
    const QString text = word + u' ' + word + u' ' + word;
    const QString wrapped = wrap.wrapPersianText(text, 10, vajeh, true, true);
    const QStringList lines = wrapped.split(crlf);
    ASSERT_EQ(lines.size(), 3);  // two lines and the empty rest after the final CR LF
    EXPECT_TRUE(lines[0].contains(t(QByteArray(1, Tatweel)))) << "the wrapped line is stretched";
    EXPECT_EQ(lines[1], word);
}

TEST_F(PersianWrapping, EndlessStretchingStops) {
    // No space at all: every attempt starts over at the beginning and stretches nothing.
    const QString line = t(QByteArray(2, Dal));
    EXPECT_EQ(wrap.justifyPersianLine(line, 1000, vajeh, true), line);
}

}  // namespace
