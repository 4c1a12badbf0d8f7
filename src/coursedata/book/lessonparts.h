#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "core/state/lessonpart.h"
#include "coursedata/book/pagecode.h"

// Look-ups on the book's lesson-part table. Letters match without regard to case; the first
// matching part wins.
namespace coursedata {

using LessonParts = std::vector<core::LessonPart>;

// `FormMain.OpenLock`: clears `locked` of the first part with the letter; nothing when none.
void openLock(LessonParts& parts, const QString& letter);

// `FormMain.GetName` and `FormMain.GetCaption`: the first matching part's name or caption; ""
// when none matches.
QString getCaption(const LessonParts& parts, const QString& letter);

// Which lesson parts the unit of a page code has: every part is locked, then every page name
// whose book and unit fields equal the code's (upper case) opens the part of its letter field;
// `openPartO` (design mode) also opens "O".
void openLessonPartsOfUnit(LessonParts& parts, const QStringList& pageNames, const QString& pageCode,
                           const PageCodeLayout& layout, bool openPartO = false);

// One tab of the page window: a part that is not locked, in table order.
struct LessonPartTab {
    QString caption;  // the part's caption
    QString tag;      // the part's letter
};
std::vector<LessonPartTab> lessonPartTabs(const LessonParts& parts);

// `FormMain.GetTotalofPageNumbersByLessonLetter`: the number of page names whose unit code
// equals `currentUnit` ("U01") and whose letter field equals `lessonPart`, both in upper case.
qint16 getTotalofPageNumbersByLessonLetter(const QStringList& pageNames, const QString& lessonPart,
                                           const QString& currentUnit, const PageCodeLayout& layout);

}  // namespace coursedata
