/*
 * Checks three number helpers against tables of inputs and expected results: a point-in-rectangle
 * test, a formula value and a size text in KB. The cases sit mostly at the limits: edges, negative
 * numbers, rounding ties and the largest integers. A failing row prints its input and the loop
 * goes on to the next.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "core/system/numbers.h"

namespace {

TEST(SystemNumbers, IsPointInRectExcludesTheEdges) {
    struct Case {
        qint32 x, y;
        bool inside;
    };
    // Rectangle left 10, top 20, right 30, bottom 40.
    const Case cases[] = {
        {15, 25, true}, {11, 21, true}, {29, 39, true},
        {10, 25, false}, {30, 25, false}, {15, 20, false}, {15, 40, false},
        {5, 25, false}, {35, 25, false}, {15, 45, false}, {10, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::isPointInRect(c.x, c.y, 10, 20, 30, 40), c.inside) << c.x << "," << c.y;
}

TEST(SystemNumbers, ClosedFormulaValue) {
    const std::pair<qint16, double> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 7}, {5, 14}, {10, 458}, {-1, 1}, {-2, -2},
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(core::closedFormulaValue(n), expected) << n;
    // An infinite result would pass here; only not-a-number fails.
    EXPECT_FALSE(std::isnan(core::closedFormulaValue(std::numeric_limits<qint16>::max())));
}

TEST(SystemNumbers, FormatSizeKB) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // grouping must not follow it
    // 1536000 / 1024 is 1500, grouped with a comma where German would use a point. 1536 is 1.5 and
    // 2560 is 2.5, and both round to the even 2. The inputs 1 and -5 keep their number instead of
    // rounding to 0.
    const std::pair<qint32, const char*> cases[] = {
        {1, "1KB"}, {0, "0KB"}, {1536000, "1,500KB"}, {-5, "-5KB"}, {1024, "1KB"},
        {1535, "1KB"}, {1536, "2KB"}, {2560, "2KB"}, {3584, "4KB"},  // ties to even
        {std::numeric_limits<qint32>::max(), "2,097,152KB"},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(core::formatSizeKB(size), QString::fromLatin1(expected)) << size;
    QLocale::setDefault(before);
}

}  // namespace
