#pragma once
#include <QString>
#include <optional>

// The numbers of subtitle files and of the author's time boxes.
namespace coursedata {

// A number held as a 32-bit whole number: rounded, halves to the even neighbour (12.5 gives
// 12, 13.5 gives 14), and held within the 32-bit range.
qint32 toWholeNumber(double value);

// The number at the start of the text (coursedata::leadingNumber: blanks before it skipped, a
// sign, digits with one decimal point; no number reads 0), rounded as toWholeNumber: how a
// subtitle line's times are read.
qint32 leadingWholeNumber(const QString& text);

// The whole text, blanks around it aside (digits, one decimal point, an optional exponent), as
// a number rounded as toWholeNumber; none when the
// text is not a number as a whole ("12a", "", "-").
std::optional<qint32> wholeTextNumber(const QString& text);

// A number as the subtitle file writes it: one space before a number that is not negative,
// a minus sign before a negative one (" 1200", "-40").
QString subtitleNumberText(qint32 value);

}  // namespace coursedata
