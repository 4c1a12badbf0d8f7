/*
 * Finds the lesson parts with exercises by decoding page files until a fitting record turns up.
 * Page counts and file contents come through the two functions given to the constructor, so the
 * scan itself knows no archive or folder. Results are kept per unit for the life of the object,
 * and later changes to the files are not noticed.
 */
#include "learners/progress/exercisescan.h"

#include "coursedata/pageobjects/pageobjectcodec.h"

namespace learners {

ExerciseScan::ExerciseScan(QString bookCode, QStringList letters, PageCount pageCount, ReadFile readFile)
    : bookCode_(std::move(bookCode)),
      letters_(std::move(letters)),
      pageCount_(std::move(pageCount)),
      readFile_(std::move(readFile)) {
}

QString ExerciseScan::correctAnswerFileName(const QString& bookCode, int unit, const QString& letter,
                                            int page) {
    return QStringLiteral("%1U%2%3%4.can")
        .arg(bookCode)
        .arg(unit, 2, 10, QLatin1Char('0'))
        .arg(letter)
        .arg(page, 2, 10, QLatin1Char('0'));
}

bool ExerciseScan::holdsExercise(const QByteArray& bytes) {
    using coursedata::PageObjectRecordSize;
    // Records have a fixed size and no header. The condition admits whole records only, so a
    // shorter rest at the end is ignored and empty input gives false.
    for (qsizetype at = 0; at + PageObjectRecordSize <= bytes.size(); at += PageObjectRecordSize) {
        const auto type = static_cast<coursedata::PageObjectType>(
            coursedata::decodePageObject(QByteArrayView(bytes).sliced(at, PageObjectRecordSize)).type);
        if (type == coursedata::PageObjectType::TextBox || type == coursedata::PageObjectType::CheckBox)
            return true;
    }
    return false;
}

QStringList ExerciseScan::partsOfUnit(int unit) {
    const auto kept = units_.find(unit);
    if (kept != units_.end())
        return kept->second;
    QStringList parts;
    const QString unitCode = QStringLiteral("U%1").arg(unit, 2, 10, QLatin1Char('0'));
    for (const QString& letter : letters_) {
        // Without a page count function a part has no pages and is never listed.
        const int pages = pageCount_ ? pageCount_(letter, unitCode) : 0;
        for (int page = 1; page <= pages; ++page) {
            ++filesRead_;
            const std::optional<QByteArray> bytes =
                readFile_ ? readFile_(correctAnswerFileName(bookCode_, unit, letter, page)) : std::nullopt;
            if (bytes && holdsExercise(*bytes)) {
                parts.append(letter);
                // This leaves the page loop only; the search goes on with the next letter.
                break;
            }
        }
    }
    // An empty result is kept too, so a unit without exercises is not searched again.
    units_.emplace(unit, parts);
    return parts;
}

// Units giving L, R and then R, W result in L, R, W. When last is below first, the list is empty.
QStringList ExerciseScan::partsOfUnits(int first, int last) {
    QStringList parts;
    for (int unit = first; unit <= last; ++unit)
        for (const QString& letter : partsOfUnit(unit))
            if (!parts.contains(letter))
                parts.append(letter);
    return parts;
}

}  // namespace learners
