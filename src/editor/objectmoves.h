#pragma once
#include <Qt>

#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfiles.h"

// Moving page objects with the pointer, and the select area that carries its members along.
namespace editor {

struct MoveContext {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool designMode = false;
    bool designCtrlHeld = false;
    bool checkAnswersDown = false;
};

// The gates of a drag: false when the object does not move now. Icons and links move only
// with Ctrl alone in design mode, a Sound HL also with Alt alone; a correct answer outside
// design mode only with Alt alone; a TextBox in design mode only with the Check Answers button
// down; TextBox and CheckBox never outside design mode; a CheckBox only with Ctrl alone.
bool moveAllowed(const coursedata::PageObject& object, const MoveContext& context);

// The object's top-left corner moves by (-dx, -dy); its right and bottom edges move along for
// the types whose size is their rectangle (a Sound HL, TextBox or CheckBox dragged with Alt
// alone moves only its top-left corner, which resizes it).
void moveObject(coursedata::PageObject& object, int dx, int dy, Qt::KeyboardModifiers modifiers);

// A member of a select area: its top-left corner strictly inside the area's rectangle.
bool isSelectAreaMember(const coursedata::PageObject& area, const coursedata::PageObject& object);

// The properties change MoveMembers (option 11): every member of the select area at `areaIndex`
// moves left by dx and up by dy, right and bottom edges too. The area itself is no member.
void moveSelectAreaMembers(coursedata::PageObjectList& objects, int areaIndex, int dx, int dy);

// The point (taken as it is, without scroll values) lies on an object, by each object's own hit
// test, in list order; deleted records are tested too.
bool checkPointInObjects(const coursedata::PageObjectList& objects, int x, int y);

}  // namespace editor
