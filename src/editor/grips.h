#pragma once
#include <Qt>

#include "coursedata/pageobjects/pageobject.h"
#include "editor/editorstate.h"

// The grips of a page object: where the pointer can take an edge or corner to resize it.
namespace editor {

// What the hover scan knows of the moment.
struct GripContext {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool designMode = false;
    bool designCtrlHeld = false;
    bool checkAnswersDown = false;
};

// The object offers grips at all: HyperLink, Box, Shape, ShapeTip, TextBox, CheckBox, Select,
// Message Text with Solid set, and Sound HL unless Alt alone is held. (A line's grips are its
// end points: lineEndAt.)
bool hasGrips(const coursedata::PageObject& object, Qt::KeyboardModifiers modifiers);

// The grip at page point (px, py), tested in this order: bottom-right corner, left, top,
// right, bottom edge; NothingUnder when none holds. The tolerance is strict: within 2 pixels
// means a difference of -1, 0 or +1.
ResizeDirection gripAt(const coursedata::PageObject& object, int px, int py);

// A line's end point at (px, py), within 2 pixels on both axes of either end.
bool lineEndAt(const coursedata::PageObject& object, int px, int py);
// The end the press is at: true for (Right, Bottom), false for (Left, Top) or neither.
bool nearLineSecondEnd(const coursedata::PageObject& object, int px, int py);

// The grip is withheld at this moment: a HyperLink's without Ctrl, a Sound HL's edge without
// Ctrl, a TextBox's or CheckBox's outside design mode or with the Check Answers button up.
bool gripWithheld(const coursedata::PageObject& object, ResizeDirection grip, const GripContext& context);

// The pointer shape that goes with a grip state (its number is the shape's).
int pointerOf(ResizeDirection direction);

}  // namespace editor
