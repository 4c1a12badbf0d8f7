/*
 * Builds copies of page records with new coordinates and returns them; the given list stays
 * unchanged and the caller appends the result. A last object that is no check box gives one copy.
 * A check box brings its whole group, and the copies share a new group name so that they form a
 * group of their own.
 */
#include "editor/duplicates.h"

#include <cmath>

#include "coursedata/progress/progressrecorder.h"

namespace editor {
namespace {

using coursedata::PageObject;

int width(const PageObject& o) {
    return o.right - o.left;
}
int height(const PageObject& o) {
    return o.bottom - o.top;
}

PageObject plainDuplicate(const PageObject& last, DuplicateWay way, const DuplicatePlace& place) {
    PageObject o = last;
    // A point sets the top left corner for both horizontal ways and the size is kept; the vertical
    // way ignores it.
    if (way != DuplicateWay::Vertical && place.point) {
        o.left = place.point->x();
        o.right = o.left + width(last);
        o.top = place.point->y();
        o.bottom = o.top + height(last);
        return o;
    }
    switch (way) {
        case DuplicateWay::Vertical:
            o.top = last.bottom + 2;
            o.bottom = o.top + height(last);
            break;
        case DuplicateWay::Horizontal:
            o.left = last.right + 1;
            o.right = o.left + width(last);
            break;
        case DuplicateWay::HorizontalLeft:
            // The copy's right edge lies on the original's left edge: 100 to 140 gives 60 to 100.
            o.right = last.left;
            o.left = last.left - width(last);
            break;
    }
    return o;
}

}  // namespace

PageObject copyBelow(const PageObject& current) {
    PageObject o = current;
    o.top = current.bottom + 2;
    o.bottom = o.top + height(current);
    return o;
}

QString nextGroupName(const QString& name) {
    const double next = coursedata::leadingNumber(name) + 1;
    // Whole numbers go through qint64 because QString::number(double) keeps six digits and would
    // write 1234567 as 1.23457e+06.
    return next == std::floor(next) ? QString::number(static_cast<qint64>(next)) : QString::number(next);
}

coursedata::PageObjectList duplicateLast(const coursedata::PageObjectList& objects, DuplicateWay way,
                                         const DuplicatePlace& place) {
    if (objects.empty() || (way != DuplicateWay::Vertical && objects.size() == 1))
        return {};
    const PageObject& last = objects.back();
    if (!last.isType(coursedata::PageObjectType::CheckBox))
        return {plainDuplicate(last, way, place)};
    const QString group = coursedata::trimmedFieldText(last.text);
    const QString name = nextGroupName(group);
    coursedata::PageObjectList copies;
    int k = 0;
    // The group is the unbroken run at the list's end with the same trimmed text. Walking
    // backwards puts the last object's copy first in the result, at k = 0.
    for (auto source = objects.rbegin(); source != objects.rend(); ++source, ++k) {
        if (coursedata::trimmedFieldText(source->text) != group)
            break;
        PageObject o = *source;
        o.text = name;
        const int e = height(*source);
        if (way == DuplicateWay::Vertical) {
            o.top = source->bottom + 6;
            o.bottom = o.top + height(last);
        } else if (!place.point) {
            o.left = source->right + 11;
            o.right = o.left + width(last);
        } else if (place.inColumn) {
            o.left = place.point->x();
            o.right = o.left + width(last);
            // Equal heights of 20 at y 100 give tops of 100, 130 and 160, the last object's copy
            // uppermost.
            o.top = place.point->y() + k * (e + 10);
            o.bottom = o.top + e;
        } else {
            // In a row the height also serves as the width: with x 50 and height 20 the copies
            // span 50 to 70, then 80 to 100.
            o.left = place.point->x() + k * (e + 10);
            o.right = o.left + e;
            o.top = place.point->y();
            o.bottom = o.top + e;
        }
        copies.push_back(o);
    }
    return copies;
}

}  // namespace editor
