#pragma once
#include <QDate>
#include <QString>
#include <optional>

// Time and date texts: media positions and the dates stored in learner files.
namespace coursedata {

// "hh:mm:ss:cc" (hours, minutes, seconds, hundredths) of a position in milliseconds; each
// field is padded to two digits, and a field that needs three or more characters is left
// empty (3723450 gives "01:02:03:45"; 360000000 gives ":00:00:00").
QString formatMilliseconds(qint32 milliseconds);

// The day in the Persian (Solar Hijri) calendar as eight digits, year, month, day
// ("14030312" for 1 June 2024); "" for an invalid date or one outside the years the
// calendar arithmetic covers.
QString toPersianDateText(const QDate& date);

struct PersianDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};

// The Solar Hijri date of the day; nothing outside the covered years (Persian years -61 to
// 3177).
std::optional<PersianDate> toPersianDate(const QDate& date);

}  // namespace coursedata
