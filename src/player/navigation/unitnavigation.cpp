/*
 * Does the arithmetic and text checks behind the navigator's moves: stepping and limiting unit
 * numbers, turning typed numbers and links into page codes, and choosing the gap between page
 * buttons. Apart from UnitRange::current, which reads the open book's limits from the program
 * state, the functions work on their arguments alone. Unit fields are passed as padded text
 * because the unit page has letters where other units have digits.
 */
#include "player/navigation/unitnavigation.h"

#include <QUrl>
#include <algorithm>

#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"

namespace player {

// A number longer than the width stays whole: 123 at width 2 is "123".
QString padNumber(qint64 number, int width) {
    return QString::number(number).rightJustified(width, u'0');
}

// " 12abc" gives 12; text that does not start with a number gives 0.
qint64 leadingNumber(const QString& text) {
    int i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        // Stopping here keeps the next multiplication far below the 64-bit limit.
        if (value > 100'000'000'000LL)
            break;  // far past any unit or page number
        value = value * 10 + (text.at(i).unicode() - u'0');
    }
    return negative ? -value : value;
}

UnitRange UnitRange::current() {
    const core::BookLayout& book = core::appState().book;
    return {book.firstUnit, book.unitCount, book.unitDigits, core::getCurrentBookLetter()};
}

// Letter "B" with two unit digits gives "BB".
QString UnitRange::unitPageField() const {
    const QString letter = bookLetter.isEmpty() ? QStringLiteral("A") : bookLetter.left(1);
    return letter.repeated(unitDigits);
}

// With units 01 to 20 and unit page "AA", "AA" leads to "01" and "07" to "08", while "20" returns
// itself as the sign that there is no next unit.
QString getNextUnit(const QString& unitField, const UnitRange& units) {
    const QString u = unitField.toUpper();
    const QString page = units.unitPageField().toUpper();
    const QString last = padNumber(units.unitCount, units.unitDigits);
    if (u != page && u != last.toUpper())
        return padNumber(leadingNumber(unitField) + 1, units.unitDigits);
    if (u == page)
        return units.firstUnit;
    return last;
}

// The first unit and the unit page each lead back to themselves, so stepping back from the first
// unit does not reach the unit page.
QString getPrevUnit(const QString& unitField, const UnitRange& units) {
    const QString u = unitField.toUpper();
    const QString page = units.unitPageField();
    if (u != units.firstUnit.toUpper() && u != page.toUpper())
        return padNumber(leadingNumber(unitField) - 1, units.unitDigits);
    if (u == page.toUpper())
        return page;
    return units.firstUnit;
}

// With units 01 to 20, "25" becomes "20" and "0" becomes "01", and boxText carries the correction.
// "7" becomes "07" and boxText stays unset.
TypedUnit typedUnit(const QString& boxText, const UnitRange& units) {
    const qint64 value = leadingNumber(boxText.trimmed());
    TypedUnit typed;
    if (value > units.unitCount) {
        typed.unitField = QString::number(units.unitCount);
        typed.boxText = typed.unitField;
    } else if (value < leadingNumber(units.firstUnit)) {
        typed.unitField = units.firstUnit;
        typed.boxText = typed.unitField;
    } else {
        typed.unitField = QString::number(value);
    }
    typed.unitField = typed.unitField.rightJustified(units.unitDigits, u'0');
    return typed;
}

std::optional<QString> typedRunningPage(const QString& boxText, const QString& bookCode,
                                        const coursedata::PageCodeLayout& layout) {
    const qint64 number = leadingNumber(boxText.trimmed());
    if (number < 1)
        return std::nullopt;
    qint64 unit = 0;
    qint64 page = 0;
    // Eleven pages to a unit: 25 is unit 3, page 3. A remainder of 0 means the unit's last page,
    // so 22 is unit 2, page 11.
    if (bookCode.compare(QStringLiteral("X1"), Qt::CaseInsensitive) == 0) {
        unit = number % 11 == 0 ? number / 11 : number / 11 + 1;
        page = number % 11 == 0 ? 11 : number % 11;
    } else {
        if (number > 39)
            return std::nullopt;
        // Thirteen pages to a unit: 27 is unit 3, page 1, and 39 is unit 3, page 13.
        unit = (number - 1) / 13 + 1;
        page = number - (unit - 1) * 13;
    }
    return QStringLiteral("X1U") + padNumber(unit, layout.unitDigits) + u'L' +
           padNumber(page, layout.pageDigits);
}

// Case matters here, unlike for "_GO" links.
bool isBackLink(const QString& url) {
    return url.endsWith(QStringLiteral("_Back"));
}

std::optional<QString> pageCodeOfGoLink(const QString& url) {
    // Links may reach us percent-encoded ("%5C" for "\").
    const QString target = QUrl::fromPercentEncoding(url.toUtf8());
    if (!target.right(3).toUpper().endsWith(QStringLiteral("_GO")))
        return std::nullopt;
    // "pages/X1U03L005_GO" gives "X1U03L005". Without a separator the position is -1 and the whole
    // text is the name.
    const qsizetype cut = std::max(target.lastIndexOf(u'/'), target.lastIndexOf(u'\\'));
    const QString name = target.mid(cut + 1);
    return name.left(name.size() - 3);
}

bool isPageCodeOfBook(const QString& code, const coursedata::PageCodeLayout& layout) {
    if (code.size() != layout.pageStart() + layout.pageDigits || layout.pageDigits < 1)
        return false;
    for (const QChar c : code) {
        // The ranges are spelled out because QChar's own letter and digit tests also accept other
        // scripts.
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !digit)
            return false;
    }
    for (const QChar c : coursedata::pageFieldOfPage(code, layout)) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The order of the tests decides: P and E books, then an edition gap marked to come before the
// book rules, then R2 and C2, then any other edition gap, and last the default of 5.
ButtonGapRule buttonGapFor(const QString& bookCode, const core::EditionBehaviour& edition) {
    const QString first = bookCode.left(1).toUpper();
    if (first == u"P" || first == u"E")
        return {0, false};
    const std::optional<core::PageButtonGap>& own = edition.pageButtonGap;
    if (own && own->beforeBookCodeRules)
        return {own->gap, own->moveTabToZero};
    if (bookCode.compare(QStringLiteral("R2"), Qt::CaseInsensitive) == 0)
        return {0, false};
    if (bookCode.compare(QStringLiteral("C2"), Qt::CaseInsensitive) == 0)
        return {0, true};
    if (own)
        return {own->gap, own->moveTabToZero};
    return {5, false};
}

}  // namespace player
