#pragma once
#include <QString>
#include <optional>

#include "core/editions/editionbehaviour.h"
#include "coursedata/book/pagecode.h"

// The arithmetic of the page window's navigation: neighbouring units, codes typed or taken
// from links, and the gap between tabs and page buttons. Plain functions of the book layout.
namespace player {

// The number written with leading "0" to `width` characters (a longer number stays whole).
QString padNumber(qint64 number, int width);

// The value of the number a text begins with, as the toolkit's Val read it: blanks skipped, an
// optional sign, then digits; 0 when there are none.
qint64 leadingNumber(const QString& text);

// The book's units in order: the unit page, then `FirstUnit` up to `UnitCount`.
struct UnitRange {
    QString firstUnit;  // unit field of the first ordinary unit ("01")
    int unitCount = 0;  // number of the last unit
    int unitDigits = 2;
    QString bookLetter;  // the unit page's field is this letter repeated (`GetCurrentBookLetter`)

    static UnitRange current();
    QString unitPageField() const;
};

// `FormMain.GetNextUnit`: the unit field after `unitField`; the unit page leads to the first
// unit, the last unit stays where it is.
QString getNextUnit(const QString& unitField, const UnitRange& units);
// `FormMain.GetPrevUnit`: the unit field before `unitField`; the first unit and the unit page
// stay where they are.
QString getPrevUnit(const QString& unitField, const UnitRange& units);

// The unit number box (`TextUnitNumber` Enter): the unit typed, held to the book's range.
struct TypedUnit {
    QString unitField;               // padded to the book's unit digits
    std::optional<QString> boxText;  // the box shows the unit it was held to, when it was
};
TypedUnit typedUnit(const QString& boxText, const UnitRange& units);

// The page number box of edition 22 (`TextPageNumber` Enter): a running page number of book
// "X1" as a page code; nothing for a number no rule covers. Book "X1" counts eleven pages a
// unit; other books use the three thirteen-page ranges.
std::optional<QString> typedRunningPage(const QString& boxText, const QString& bookCode,
                                        const coursedata::PageCodeLayout& layout);

// Links of HTML pages: a target ending in "_Back" steps back in the history; one ending in
// "_GO" (any case) names the page code between its last "/" or "\" and the "_GO".
bool isBackLink(const QString& url);
std::optional<QString> pageCodeOfGoLink(const QString& url);

// True when the code can name a page of the book: exactly as long as the book's fields, made of
// ASCII letters and digits only, with a page field of digits. A code from a link becomes a
// file name, so nothing else is taken.
bool isPageCodeOfBook(const QString& code, const coursedata::PageCodeLayout& layout);

// `ButtonGap`: pixels between neighbouring tabs and page buttons, by the book code and the
// edition's own gap; `moveTabToZero` is set where the tab template goes to Left 0.
struct ButtonGapRule {
    int gap = 5;
    bool moveTabToZero = false;
};
ButtonGapRule buttonGapFor(const QString& bookCode, const core::EditionBehaviour& edition);

}  // namespace player
