/*
 * Works on a page's object list by index: ticks check boxes, orders the text boxes for Tab, and
 * counts text boxes by list position. The two orders differ on purpose of use: nextTextBox follows
 * the position on the page, while textBoxNumber follows the list. Nothing is kept between calls.
 */
#include "player/answers/answerobjects.h"

#include <algorithm>

#include "coursedata/pageobjects/pageobject.h"

namespace player {
namespace {

using coursedata::PageObject;
using coursedata::PageObjectType;

}  // namespace

bool validIndex(const coursedata::PageObjectList& objects, int index) {
    return index >= 0 && index < static_cast<int>(objects.size());
}

bool setCheckBoxToObject(coursedata::PageObjectList& objects, int index) {
    if (!validIndex(objects, index) || !objects[index].isType(PageObjectType::CheckBox))
        return false;
    const PageObject& clicked = objects[index];
    const QString group = coursedata::trimmedFieldText(clicked.text);
    // Only check boxes of the clicked box's file: another object's Solid means something else,
    // and an author's correct-answer box is no member of the learner's group.
    const auto member = [&](const PageObject& object) {
        return object.isType(PageObjectType::CheckBox) && object.fileType == clicked.fileType &&
               coursedata::trimmedFieldText(object.text) == group;
    };
    // One other member is enough to make the clicked box part of a group.
    bool grouped = false;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i)
        grouped = grouped || (i != index && member(objects[i]));
    if (!grouped) {
        // A lone box toggles: 0 becomes -1, any other value becomes 0.
        objects[index].solid = objects[index].solid != 0 ? 0 : -1;
        return true;
    }
    // The clicked box is cleared too and ticked again below. Membership does not depend on
    // `solid`, so it stays the same during the loop.
    for (PageObject& object : objects) {
        if (member(object))
            object.solid = 0;
    }
    objects[index].solid = -1;
    return true;
}

std::vector<int> textBoxReadingOrder(const coursedata::PageObjectList& objects) {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (objects[i].isType(PageObjectType::TextBox))
            order.push_back(i);
    }
    // Boxes at (left, top) 300,50 then 20,50 then 90,10 give the order 2, 1, 0. Boxes at the same
    // place keep their list order.
    std::stable_sort(order.begin(), order.end(), [&objects](int a, int b) {
        if (objects[a].top != objects[b].top)
            return objects[a].top < objects[b].top;
        return objects[a].left < objects[b].left;
    });
    return order;
}

int nextTextBox(const coursedata::PageObjectList& objects, int activeIndex) {
    const std::vector<int> order = textBoxReadingOrder(objects);
    if (order.empty())
        return -1;
    // An index that is not in the order, such as -1, starts at the first box, and so does the last
    // box.
    const auto at = std::find(order.begin(), order.end(), activeIndex);
    if (at == order.end() || at + 1 == order.end())
        return order.front();
    return *(at + 1);
}

int textBoxNumber(const coursedata::PageObjectList& objects, int index) {
    int n = 0;
    // For text box, check box, text box, index 1 gives 1 and index 2 gives 2. A negative index
    // gives 0, one past the end counts the whole list.
    for (int i = 0; i <= index && i < static_cast<int>(objects.size()); ++i)
        n += objects[i].isType(PageObjectType::TextBox) ? 1 : 0;
    return n;
}

}  // namespace player
