#pragma once
#include <vector>

#include "coursedata/pageobjects/pageobject.h"

class QImage;

namespace player {

// The reading order of a page's fill-in boxes (TextBox objects): by Top, and boxes with the
// same Top left to right, or right to left for pages read that way. The indexes of the boxes in
// `objects`, first box first. Boxes marked deleted are not drawn, so they take no number.
std::vector<int> textBoxReadingOrder(const std::vector<coursedata::PageObject>& objects, bool rightToLeft);

// `FormMain.ShowTextBoxTabIndex`: each box's reading-order number (from 1) drawn into the back
// buffer at the box's top-right corner, white Arial 14 on black (bold as the box's font), cut
// to the box's width and height.
void showTextBoxTabIndex(QImage& backBuffer, const std::vector<coursedata::PageObject>& objects,
                         bool rightToLeft);

}  // namespace player
