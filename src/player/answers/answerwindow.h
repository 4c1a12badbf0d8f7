#pragma once
#include <QImage>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"

namespace player {

// What the exercise answers need of the page window besides its controls: the page shown, its
// back buffer and surface, and its object files.
class AnswerWindow {
public:
    virtual ~AnswerWindow() = default;
    // The code of the page shown (book, unit, lesson part, page).
    virtual QString pageCode() const = 0;
    // `FormMain.PrintObjects2PictureBox` and `FormMain.BitbltPicture`.
    virtual void printObjects2PictureBox() = 0;
    virtual void showBackBuffer() = 0;
    // `PictureTemp` and `Module1.DrawPageObject` onto it.
    virtual QImage& pictureTemp() = 0;
    virtual void drawPageObject(coursedata::PageObject& object, const QString& overlayText) = 0;
    // The page's objects saved to its files.
    virtual void savePage() = 0;
    // The page objects dropped and loaded again (`FormMain.SetObjectProperties`).
    virtual void reloadPageObjects() = 0;
};

}  // namespace player
