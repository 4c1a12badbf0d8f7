#pragma once
#include <QString>

namespace core {
struct BookLayout;
}

// Page codes: book code, unit prefix "U", unit field, lesson-part letter and page number, with
// no separators, at the field widths of the current book (e.g. D0U01L01, D0UAAq01).
namespace coursedata {

struct PageCodeLayout {
    int bookCodeLength = 0;
    int unitPrefixLength = 0;
    int unitDigits = 0;
    int lessonLetterLength = 0;
    int pageDigits = 0;

    // The widths of a book's layout (the launcher sets the current book's).
    static PageCodeLayout of(const core::BookLayout& book);

    int unitCodeLength() const { return unitPrefixLength + unitDigits; }   // "U01"
    int letterStart() const { return bookCodeLength + unitCodeLength(); }  // 0-based
    int pageStart() const { return letterStart() + lessonLetterLength; }
};

// The fields of a page code or page file name.
QString unitCodeOfPage(const QString& pageName, const PageCodeLayout& layout);  // "U01"
QString lessonLetterOfPage(const QString& pageName, const PageCodeLayout& layout);
QString pageFieldOfPage(const QString& pageName, const PageCodeLayout& layout);

// The unit code of the book's unit page: "U" and the book letter repeated `unitDigits` times.
QString unitPageCode(const QString& bookLetter, int unitDigits);

// True for the unit field of a unit page: "A", "B", "C" or "D" repeated `unitDigits` times.
bool isUnitPageField(const QString& unitField, int unitDigits);

// The unit label: "Unit Page" (text 135) for the unit page, else "Unit" (text 146), a space and
// the unit field ("Unit 07").
QString unitCaption(const QString& unitField, int unitDigits);

// `FormMain.SetCurrentUnitName`: the unit field shown in the unit number box, the unit code
// without its prefix character.
QString currentUnitField(const QString& unitCode);

}  // namespace coursedata
