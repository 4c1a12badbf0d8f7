#pragma once
#include <QString>

#include "coursedata/pageobjects/pageobject.h"
#include "player/painter/paintprimitives.h"

// The painter's work for each group of object types. Internal to the painter.
namespace player::painting {

// Pictures: Sound, Movie, Picture, Record, Message, H L I, Role Play, Message Text, and Memo.
void drawPictureObject(coursedata::PageObject& object, const Canvas& canvas);
void drawMemo(coursedata::PageObject& object, const Canvas& canvas);

// Text (2) and Check Mark (4): sized to their text.
void drawTextObject(coursedata::PageObject& object, const Canvas& canvas);
void drawCheckMark(coursedata::PageObject& object, const Canvas& canvas);

// HyperLink (9) and Sound HL (12).
void drawLinkObject(const coursedata::PageObject& object, const Canvas& canvas);

// Box (7), Line (6), Shape (5), ShapeTip (21), Select (16).
void drawBox(const coursedata::PageObject& object, const Canvas& canvas);
void drawLine(const coursedata::PageObject& object, const Canvas& canvas);
void drawShape(const coursedata::PageObject& object, const Canvas& canvas);
void drawShapeTip(const coursedata::PageObject& object, const Canvas& canvas);
void drawSelectArea(const coursedata::PageObject& object, const Canvas& canvas);

// TextBox (18) and CheckBox (19), the exercise boxes.
void drawTextBox(const coursedata::PageObject& object, const Canvas& canvas, const QString& overlayText);
void drawCheckBox(const coursedata::PageObject& object, const Canvas& canvas);

}  // namespace player::painting
