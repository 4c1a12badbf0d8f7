#pragma once

namespace contracts {

// The page editor, as the page window hands it the gestures on the page's objects.
class PageEditor {
public:
    virtual ~PageEditor() = default;
    // `FormMain.CopyandPasteControl`: appends a duplicate of `CurrentObject` to the page.
    virtual void copyandPasteControl() = 0;
    // `FormMain.EditObject`(index, x, y, shift): the object's dialog; a result other than 0
    // stops the press's search for further objects.
    virtual int editObject(int index, int x, int y, int shift) = 0;
};

}  // namespace contracts
