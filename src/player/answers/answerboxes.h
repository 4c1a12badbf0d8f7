#pragma once
#include <QString>

namespace player {

// The page's exercise answers as the object actions and the hover reach them: the edit box
// over a text box, ticking check boxes, and an exercise object's correct answer.
class AnswerBoxes {
public:
    virtual ~AnswerBoxes() = default;
    // `FormMain.TextBoxmakeActive`, `FormMain.SetCheckBoxToObject` (the box at `index`),
    // `FormMain.ActiveCheckBox`.
    virtual void textBoxmakeActive(int index) = 0;
    virtual void setCheckBoxToObject(int index) = 0;
    virtual void activeCheckBox() = 0;
    // `FormMain.CheckAnswers`(index): the correct answer of an exercise object.
    virtual QString correctAnswerOf(int index) = 0;
};

}  // namespace player
