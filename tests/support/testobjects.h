#pragma once
#include "coursedata/pageobjects/pageobject.h"

namespace testsupport {

// A fresh record of that type on that rectangle.
inline coursedata::PageObject object(coursedata::PageObjectType type, int left, int top, int right,
                                     int bottom) {
    coursedata::PageObject o;
    o.type = static_cast<quint8>(type);
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    return o;
}

}  // namespace testsupport
