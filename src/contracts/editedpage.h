#pragma once
#include <QString>

namespace coursedata {
class DefaultPropValues;
class PageDocument;
struct PageObject;
}  // namespace coursedata

namespace contracts {

// What a press on the page surface leaves for the page window's parts that follow it: the
// object clicks, the answers and the page editor's handling of moves and releases.
struct PressState {
    int currentObjectIndex = -1;    // the object activated last
    bool objectClickTaken = false;  // an object took the press (until release)
    int pressPointX = 0;            // the press point on the surface
    int pressPointY = 0;
    int lastClickedSoundObject = -1;  // the sound object clicked last; -1 at every press
    // A clicked sound went to a device that took the press with it (the page
    // then stays still instead of panning); false at every press.
    bool soundKeepsPageStill = false;
};

// The page the editor works on, as the page window holds it: its objects and their files, the
// press state the editor shares with the object clicks, and the page's own state (the Check
// Answers button, the edit box over a fill-in box).
class EditedPage {
public:
    virtual ~EditedPage() = default;

    // The page's objects, their files and their changes.
    virtual coursedata::PageDocument& document() = 0;
    // The object being created, edited or acted on.
    virtual coursedata::PageObject& currentObject() = 0;
    // `DefaultPropValues`: what new objects start from ("param1.def").
    virtual coursedata::DefaultPropValues& defaultPropValues() = 0;
    virtual PressState& press() = 0;
    // The page code of the page on show.
    virtual QString pageCode() const = 0;

    // The page's objects saved to the kinds of its files the mode may write; failures are reported.
    virtual void savePage() = 0;
    // The Check Answers button is down.
    virtual bool checkAnswersDown() const = 0;
    // What is typed in the edit box over a fill-in box goes into its object, when the box is
    // open.
    virtual void storeOpenEditBox() = 0;
};

}  // namespace contracts
