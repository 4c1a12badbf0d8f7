#pragma once
#include <QPoint>

#include "coursedata/pageobjects/pageobject.h"
#include "editor/editorstate.h"

namespace editor {

// A resize's first step: an author's object (file kind 1) or a correct answer (kind 3) is
// resized only in design mode, and while a new object is drawn out (`newObjectIndex` above 0)
// only that one.
bool resizeAllowed(const coursedata::PageObject& object, int index, int newObjectIndex, bool designMode);

// The object's rectangle pulled by grip `direction` to the surface point (x, y), the anchor
// (the press point, surface pixels) staying put; `scroll`
// holds the scroll values. A rectangle whose edges crossed is stored normalised: the left (top)
// edge dragged past the right (bottom) one goes on as a right (bottom) edge drag, with the
// anchor moved to the edge that stayed. Returns the grip the drag goes on with. A line keeps
// its direction: its ends may cross.
ResizeDirection objectReSize(coursedata::PageObject& object, ResizeDirection direction, int x, int y,
                             QPoint& anchor, QPoint scroll);

}  // namespace editor
