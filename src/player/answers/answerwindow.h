#pragma once
#include <QImage>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"

namespace player {

// What the exercise answers need of the page window besides its controls and its drawing
// (`PageRepaint`): the page shown, an object drawn into the back buffer, and its object files.
class AnswerWindow {
public:
    virtual ~AnswerWindow() = default;
    // The code of the page shown (book, unit, lesson part, page).
    virtual QString pageCode() const = 0;
    // `Module1.DrawPageObject` onto the back buffer `PictureTemp`.
    virtual void drawPageObject(coursedata::PageObject& object, const QString& overlayText) = 0;
    // The page's objects saved to its files.
    virtual void savePage() = 0;
    // The page objects dropped and loaded again (`FormMain.SetObjectProperties`).
    virtual void reloadPageObjects() = 0;
};

}  // namespace player
