/*
 * Turns the number texts of subtitle files and time boxes into 32-bit values and back. Reading
 * first measures how far a number reaches, then converts just that stretch, and the results of
 * both readers pass through toWholeNumber, which holds the one rounding and range rule.
 */
#include "coursedata/subtitles/subtitlenumbers.h"

#include <cmath>
#include <limits>

#include "coursedata/progress/progressrecorder.h"

namespace coursedata {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Compares with ASCII digits on purpose of range: QChar::isDigit would also accept Persian and
// Arabic digits.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length of the number that starts at `from` (sign, digits, point, exponent); 0 when no
// digit is there.
qsizetype numberLength(const QString& text, qsizetype from) {
    // Works by position only and converts nothing: "12.5e3" gives 6, ".5" gives 2, "12e" gives 2
    // because the exponent has no digits, and "-." gives 0.
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - from;
}

double parseNumber(const QString& text, qsizetype from, qsizetype length) {
    QString number = text.mid(from, length);
    number.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

qsizetype skipBlanks(const QString& text, qsizetype from) {
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

}  // namespace

qint32 toWholeNumber(double value) {
    // NaN would fail both range comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);  // the default rounding: halves to even
    if (rounded >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(rounded);
}

qint32 leadingWholeNumber(const QString& text) {
    return toWholeNumber(leadingNumber(text));
}

std::optional<qint32> wholeTextNumber(const QString& text) {
    const qsizetype from = skipBlanks(text, 0);
    const qsizetype length = numberLength(text, from);
    // The number must reach the end of the text but for blanks: "12a" has length 2, the skip stops
    // at 2, and the size is 3, so there is none.
    if (length == 0 || skipBlanks(text, from + length) != text.size())
        return std::nullopt;
    return toWholeNumber(parseNumber(text, from, length));
}

QString subtitleNumberText(qint32 value) {
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

}  // namespace coursedata
