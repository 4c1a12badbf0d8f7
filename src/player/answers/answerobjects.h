#pragma once
#include "coursedata/pageobjects/pageobjectfiles.h"

// The answer objects of a page as the learner works through them: ticking check boxes and
// going from one text box to the next.
namespace player {

// Whether `index` names one of the page's objects.
bool validIndex(const coursedata::PageObjectList& objects, int index);

// `FormMain.SetCheckBoxToObject` for the box at `index`: when another check box of the same
// file has the same trimmed text, the boxes of that text act as option buttons (all unticked,
// the clicked one ticked, so a ticked box stays ticked); a lone box toggles. False when
// `index` names no check box.
bool setCheckBoxToObject(coursedata::PageObjectList& objects, int index);

// The reading order of the page's text boxes: by Top, then by Left, both ascending (indices
// into the list).
std::vector<int> textBoxReadingOrder(const coursedata::PageObjectList& objects);

// `FormMain.ActiveNextControl`'s choice: the text box after `activeIndex` in reading order, the
// first one after the last (or when `activeIndex` is no text box); -1 when the page has none.
int nextTextBox(const coursedata::PageObjectList& objects, int activeIndex);

// `FormMain.GetTextBoxpossibleAnswers`' choice: how many text boxes stand in the list from the
// first object up to `index`, inclusive.
int textBoxNumber(const coursedata::PageObjectList& objects, int index);

}  // namespace player
