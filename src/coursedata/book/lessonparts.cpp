/*
 * Looks up lesson parts by letter and derives from the page names which parts a unit has and how
 * many pages a part holds. The `locked` flag links the functions: `openLessonPartsOfUnit` sets it
 * for the whole table and clears it for the letters found, and `lessonPartTabs` lists what is
 * open, so the tabs must be read after it.
 */
#include "coursedata/book/lessonparts.h"

#include <algorithm>

namespace coursedata {
namespace {

// A template lets one search serve both the const table of `getCaption` and the writable one of
// `openLock`.
template <typename Parts>
auto findPart(Parts& parts, const QString& letter) {
    return std::find_if(parts.begin(), parts.end(), [&](const core::LessonPart& part) {
        return QString::compare(part.letter, letter, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

void openLock(LessonParts& parts, const QString& letter) {
    const auto part = findPart(parts, letter);
    if (part != parts.end())
        part->locked = false;
}

QString getCaption(const LessonParts& parts, const QString& letter) {
    const auto part = findPart(parts, letter);
    return part != parts.end() ? part->caption : QString();
}

void openLessonPartsOfUnit(LessonParts& parts, const QStringList& pageNames, const QString& pageCode,
                           const PageCodeLayout& layout, bool openPartO) {
    // Without this, parts opened for the previous unit would stay open.
    for (core::LessonPart& part : parts)
        part.locked = true;
    // The prefix covers book and unit code: widths 2, 1 and 2 give 5, so "D0U01L01" is compared as
    // "D0U01".
    const int prefix = layout.letterStart();
    const QString unitOfCode = pageCode.left(prefix).toUpper();
    for (const QString& name : pageNames) {
        if (name.left(prefix).toUpper() == unitOfCode)
            openLock(parts, lessonLetterOfPage(name, layout));
    }
    if (openPartO)
        openLock(parts, QStringLiteral("O"));
}

std::vector<LessonPartTab> lessonPartTabs(const LessonParts& parts) {
    std::vector<LessonPartTab> tabs;
    for (const core::LessonPart& part : parts) {
        if (!part.locked)
            tabs.push_back({part.caption, part.letter});
    }
    return tabs;
}

qint16 getTotalofPageNumbersByLessonLetter(const QStringList& pageNames, const QString& lessonPart,
                                           const QString& currentUnit, const PageCodeLayout& layout) {
    const QString unit = currentUnit.toUpper();
    const QString letter = lessonPart.toUpper();
    qint16 count = 0;
    for (const QString& name : pageNames) {
        // The book code is not compared here, so a page of another book with the same unit and
        // letter would count too.
        if (unitCodeOfPage(name, layout).toUpper() == unit &&
            lessonLetterOfPage(name, layout).toUpper() == letter)
            ++count;
    }
    return count;
}

}  // namespace coursedata
