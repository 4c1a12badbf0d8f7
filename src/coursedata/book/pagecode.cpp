/*
 * Cuts page codes into fields purely by position and builds and recognises the codes of unit
 * pages. The characters are not checked, so the layout must belong to the code's book; a name that
 * is too short gives short or empty fields.
 */
#include "coursedata/book/pagecode.h"

#include "core/messages/stringresources.h"
#include "core/state/appstate.h"

namespace coursedata {

PageCodeLayout PageCodeLayout::of(const core::BookLayout& book) {
    // The values are assigned by position and are all numbers, so their order must follow the
    // fields of `PageCodeLayout`.
    return {book.bookCodeLength, book.unitPrefixLength, book.unitDigits, book.lessonLetterLength,
            book.pageDigits};
}

QString unitCodeOfPage(const QString& pageName, const PageCodeLayout& layout) {
    return pageName.mid(layout.bookCodeLength, layout.unitCodeLength());
}

QString lessonLetterOfPage(const QString& pageName, const PageCodeLayout& layout) {
    return pageName.mid(layout.letterStart(), layout.lessonLetterLength);
}

QString pageFieldOfPage(const QString& pageName, const PageCodeLayout& layout) {
    return pageName.mid(layout.pageStart(), layout.pageDigits);
}

QString unitPageCode(const QString& bookLetter, int unitDigits) {
    // Only the first letter counts, and "A" is used when there is none: "B" with 2 digits gives
    // "UBB".
    const QString letter = bookLetter.isEmpty() ? QStringLiteral("A") : bookLetter.left(1);
    return u'U' + letter.repeated(unitDigits);
}

bool isUnitPageField(const QString& unitField, int unitDigits) {
    for (const QChar letter : {u'A', u'B', u'C', u'D'}) {
        // The match is case-sensitive: with 2 digits "AA" is a unit page, while "aa" and "A" are
        // not.
        if (unitField == QString(letter).repeated(unitDigits))
            return true;
    }
    return false;
}

QString unitCaption(const QString& unitField, int unitDigits) {
    if (isUnitPageField(unitField, unitDigits))
        return core::loadResString(135);
    return core::loadResString(146) + u' ' + unitField;
}

QString currentUnitField(const QString& unitCode) {
    return unitCode.mid(1);
}

}  // namespace coursedata
