#pragma once
#include <QPoint>
#include <optional>

#include "coursedata/pageobjects/pageobjectfiles.h"

// The copies the page editor appends to a page: the copy of the current object below itself and
// the duplicates of the last object (or of a whole check-box group) beside it or at a point.
namespace editor {

// A copy of `current` 2 pixels below itself.
coursedata::PageObject copyBelow(const coursedata::PageObject& current);

enum class DuplicateWay {
    Vertical,        // below the last object (F8)
    Horizontal,      // F9, or a point
    HorizontalLeft,  // F10
};

// Where the duplicates go: no point, or a page point (the surface point plus the scroll values)
// with `inColumn` choosing a column (True) or a row (False) for a check-box group.
struct DuplicatePlace {
    std::optional<QPoint> point;
    bool inColumn = false;
};

// The records to append, in order; none when there is nothing to copy (an empty page, or a
// horizontal duplicate on a page of one object).
coursedata::PageObjectList duplicateLast(const coursedata::PageObjectList& objects, DuplicateWay way,
                                         const DuplicatePlace& place);

// The next group name after `name`: the number it begins with + 1, written as a number ("7"
// gives "8", a name that is no number "1").
QString nextGroupName(const QString& name);

}  // namespace editor
