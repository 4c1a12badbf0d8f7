#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "democourse/coursesource.h"

// What the program expects of the course of one edition and pack, read from the program's own
// tables (the edition's start routine, the start page's launch action), so that the demo
// course fits the windows that open it: its resource library, its book code and lesson parts,
// the archive pairs the book buttons name, the progress file and whether the course text
// archive is complemented.
namespace democourse {

struct TargetLessonPart {
    QString letter;  // e.g. "L"
    QString caption;
    bool htmlPages = false;  // the part's pages are HTML pages
};

// One start-page element that opens the book: the unit page it opens and its units.
struct TargetBookPart {
    QString unitCode;   // the unit page, e.g. "UAA"
    QString firstUnit;  // "01"
    int unitCount = 0;  // the number of the last unit
    QString indexName;  // the part's own archive pair; empty: the book's one pair
    QString dataName;
};

struct CourseTarget {
    qint32 editionId = 0;
    qint16 packNumber = 0;
    QString resourceLibrary;  // e.g. "Relvano1.dll"
    QString bookCode;
    bool invertedTexts = false;  // the course text archive is complemented
    QString progressFile;        // e.g. "Intro.xml"; empty: no progress file
    QString progressRootTag;     // e.g. "<CorVelleInntroXmlFileVer1.0>"
    std::vector<TargetLessonPart> lessonParts;
    std::vector<TargetBookPart> parts;
    // One archive pair per unit group ("Index1.idx" + "joined1.dlx" ...), as the split books
    // name them; else the book's one pair.
    bool archivePerUnitGroup = false;
    // The edition runs in design mode, which reads the book's files and the page object files
    // unpacked from the program folder's course data, not from the archives.
    bool readsUnpacked = false;

    const TargetLessonPart* lessonPart(const QString& letter) const;
    // The element whose units hold the unit; nullptr when none does.
    const TargetBookPart* partOfUnit(const QString& unitCode) const;
    // The resource library's name less ".dll": the course text archive's folder.
    QString libraryStem() const;
};

struct TargetLookup {
    std::optional<CourseTarget> target;
    QString error;
};

// The target of an edition and pack, for the book of that code: the elements of the start
// page's launch action that open it. An error names what the tables lack.
TargetLookup findCourseTarget(qint32 editionId, qint16 packNumber, const QString& bookCode);

// Empty when every unit and page of the book has its place in the target (a book part that
// holds the unit, a lesson part of the page's letter, pages of HTML parts made of what an HTML
// page can show); else what does not fit, with the line of the book file.
QString checkBookAgainstTarget(const Book& book, const CourseTarget& target);

}  // namespace democourse
