#include "coursedata/text/timetext.h"

#include <array>

namespace coursedata {

namespace {

// A number padded to two digits with "0"; a number that needs more room gives an empty field.
QString twoDigits(qint64 value) {
    const QString digits = QString::number(value);
    if (digits.size() > 2)
        return {};
    return digits.rightJustified(2, u'0');
}

// Division and remainder truncating toward zero, as the calendar arithmetic is written.
constexpr int div(int a, int b) {
    return a / b;
}
constexpr int mod(int a, int b) {
    return a - (a / b) * b;
}

// Persian years at which the 33-year leap pattern shifts. Between them the arithmetic follows
// the astronomical calendar of Iran exactly for every year of modern use.
constexpr std::array<int, 20> kBreaks = {-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                                         1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

struct YearStart {
    int leap = 0;  // years since the last leap year; 0 for a leap year
    int gregorianYear = 0;
    int march = 0;  // the day of March of 1 Farvardin in gregorianYear
};

std::optional<YearStart> persianYearStart(int persianYear) {
    if (persianYear < kBreaks.front() || persianYear >= kBreaks.back())
        return std::nullopt;
    const int gregorianYear = persianYear + 621;
    int leapPersian = -14;
    int previous = kBreaks.front();
    int jump = 0;
    for (std::size_t i = 1; i < kBreaks.size(); ++i) {
        const int next = kBreaks[i];
        jump = next - previous;
        if (persianYear < next)
            break;
        leapPersian += div(jump, 33) * 8 + div(mod(jump, 33), 4);
        previous = next;
    }
    int n = persianYear - previous;
    leapPersian += div(n, 33) * 8 + div(mod(n, 33) + 3, 4);
    if (mod(jump, 33) == 4 && jump - n == 4)
        leapPersian += 1;
    const int leapGregorian = div(gregorianYear, 4) - div((div(gregorianYear, 100) + 1) * 3, 4) - 150;
    YearStart start;
    start.gregorianYear = gregorianYear;
    start.march = 20 + leapPersian - leapGregorian;
    if (jump - n < 6)
        n = n - jump + div(jump + 4, 33) * 33;
    start.leap = mod(mod(n + 1, 33) - 1, 4);
    if (start.leap == -1)
        start.leap = 4;
    return start;
}

}  // namespace

QString formatMilliseconds(qint32 milliseconds) {
    const qint64 t = milliseconds;
    const qint64 hours = t / 3600000;
    const qint64 rest = (t / 1000) % 3600;
    const qint64 minutes = rest / 60;
    const qint64 seconds = rest % 60;
    const qint64 hundredths = (t % 1000) / 10;
    return twoDigits(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(seconds) + u':' +
           twoDigits(hundredths);
}

std::optional<PersianDate> toPersianDate(const QDate& date) {
    if (!date.isValid())
        return std::nullopt;
    int persianYear = date.year() - 621;
    const std::optional<YearStart> start = persianYearStart(persianYear);
    if (!start)
        return std::nullopt;
    const qint64 firstDay = QDate(start->gregorianYear, 3, start->march).toJulianDay();
    qint64 k = date.toJulianDay() - firstDay;
    PersianDate result;
    if (k >= 0) {
        if (k <= 185) {
            result.year = persianYear;
            result.month = 1 + static_cast<int>(k / 31);
            result.day = 1 + static_cast<int>(k % 31);
            return result;
        }
        k -= 186;
    } else {
        // Still in the previous Persian year: count back from its seventh month.
        persianYear -= 1;
        if (persianYear < kBreaks.front())
            return std::nullopt;
        k += 179;
        if (start->leap == 1)
            k += 1;
    }
    result.year = persianYear;
    result.month = 7 + static_cast<int>(k / 30);
    result.day = 1 + static_cast<int>(k % 30);
    return result;
}

QString toPersianDateText(const QDate& date) {
    const std::optional<PersianDate> persian = toPersianDate(date);
    if (!persian || persian->year < 0)
        return {};
    return QString::number(persian->year).rightJustified(4, u'0') +
           QString::number(persian->month).rightJustified(2, u'0') +
           QString::number(persian->day).rightJustified(2, u'0');
}

}  // namespace coursedata
