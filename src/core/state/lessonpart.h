#pragma once
#include <QString>

namespace core {

// One lesson part of a book: a tab of the page window and the letter field of its page codes.
struct LessonPart {
    QString name;          // e.g. "Start", "Lesson", "SelfStudy"
    QString letter;        // the letter in page codes (e.g. "q", "L"); compared without regard to case
    QString caption;       // the tab's caption, e.g. "Self Study", "P. Check"
    bool locked = false;   // True: the current unit has no page of this part, so it gets no tab
    quint8 htmlPages = 0;  // 1: the part's pages are HTML documents (e.g. "Grammar")
    bool operator==(const LessonPart&) const = default;
};

}  // namespace core
