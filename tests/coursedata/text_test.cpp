/*
 * Runs the text cleaners and the time formatters over tables of inputs and compares the results
 * with fixed texts. The two removers give their result both as the return value and in the string
 * they are handed. The space normalizer works in a fixed number of passes, so long runs may not
 * shrink to one space. The date rows sit on year, month and leap year borders of the Persian
 * calendar.
 */
#include <gtest/gtest.h>

#include "coursedata/text/textcleaners.h"
#include "coursedata/text/timetext.h"

using namespace coursedata;

namespace {

TEST(TextCleaners, RemoveEachStringInTurn) {
    struct Row {
        const char* in;
        const char* slashes;  // removeBracketsAndSlashes
        const char* quotes;   // removeBracketsAndQuotes
    };
    const Row rows[] = {
        {"(a/b)\r\n", "ab", "a/b"},
        {"a/b", "ab", "a/b"},
        {"say \"hi\"!", "say \"hi\"!", "say hi!"},
        {"a//b, c. d? e!", "ab, c. d? e!", "a//b, c. d? e!"},
        {"a///b", "ab", "a///b"},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        // Both functions change their argument, so each gets its own copy of the input; a shared
        // one would reach the second function already cleaned.
        QString slashes = QString::fromUtf8(row.in);
        EXPECT_EQ(removeBracketsAndSlashes(slashes), QString::fromUtf8(row.slashes));
        EXPECT_EQ(slashes, QString::fromUtf8(row.slashes));  // the argument holds the result
        QString quotes = QString::fromUtf8(row.in);
        EXPECT_EQ(removeBracketsAndQuotes(quotes), QString::fromUtf8(row.quotes));
        EXPECT_EQ(quotes, QString::fromUtf8(row.quotes));
    }
}

TEST(TextCleaners, NormalizeSpacesSinglePasses) {
    // The rows fit passes that turn four, then three, then two spaces into one: seventeen become
    // 4+1=5, then 1+2=3, then 1+1=2.
    const std::pair<const char*, const char*> rows[] = {
        {"well-known/good", "well known good"},
        {"a    b", "a b"},
        {"a   b", "a b"},
        {"a  b", "a b"},
        {"a \" b", "a   b"},  // spaces made from quotes are not collapsed
        {"wait... now", "wait now"},
        {"a         b", "a b"},  // nine spaces: 3 after the first pass, then 1
        {"a                 b", "a  b"},  // seventeen: 5, then 3, then two are left
        {"", ""},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(normalizeSpaces(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(TimeText, FormatMilliseconds) {
    // The last pair is hundredths, cut and not rounded: 999 ms gives 99. 3723450 is 3600000 +
    // 120000 + 3000 + 450, so 01:02:03:45.
    const std::pair<qint32, const char*> rows[] = {
        {0, "00:00:00:00"},
        {999, "00:00:00:99"},
        {3723450, "01:02:03:45"},
        {359999999, "99:59:59:99"},
        {360000000, ":00:00:00"},  // hours from 100 on cannot be padded to two digits
        {60000, "00:01:00:00"},
    };
    for (const auto& [ms, text] : rows)
        EXPECT_EQ(formatMilliseconds(ms), QString::fromLatin1(text)) << ms;
}

TEST(TimeText, PersianDates) {
    // The first six months have 31 days, so 21 September 2024 is still 0631 and the next day is
    // 0701.
    const std::pair<QDate, const char*> rows[] = {
        {QDate(1987, 3, 21), "13660101"},
        {QDate(1987, 9, 23), "13660701"},
        {QDate(1988, 3, 20), "13661230"},  // 1366 is a leap year
        {QDate(1988, 3, 21), "13670101"},
        {QDate(2000, 1, 1), "13781011"},
        {QDate(2024, 6, 1), "14030312"},
        {QDate(2025, 3, 20), "14031230"},  // 1403 is a leap year
        {QDate(2025, 3, 21), "14040101"},
        // Leap years five years apart: a plain four-year cycle puts these a day early.
        {QDate(1996, 3, 19), "13741229"},
        {QDate(1996, 3, 20), "13750101"},
        {QDate(2000, 3, 20), "13790101"},
        {QDate(2024, 3, 20), "14030101"},
        {QDate(2024, 3, 19), "14021229"},
        {QDate(2024, 9, 22), "14030701"},
        {QDate(2024, 9, 21), "14030631"},
        {QDate(1980, 1, 1), "13581011"},
    };
    for (const auto& [date, text] : rows)
        EXPECT_EQ(toPersianDateText(date), QString::fromLatin1(text)) << date.toString(Qt::ISODate).toStdString();
}

TEST(TimeText, NotADateGivesEmptyText) {
    // A null QString equals an empty one here, so either passes.
    EXPECT_EQ(toPersianDateText(QDate()), QString());
    EXPECT_EQ(toPersianDateText(QDate::fromString(QStringLiteral("no date"), Qt::ISODate)), QString());
    EXPECT_EQ(toPersianDateText(QDate(4000, 1, 1)), QString());  // beyond the calendar arithmetic
}

}  // namespace
