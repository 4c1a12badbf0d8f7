#pragma once

namespace player {

// The page editor's operations that a page object's gestures start. The editor comes later;
// until it is wired, these gestures do nothing.
class PageEditorLink {
public:
    virtual ~PageEditorLink() = default;
    // `FormMain.CopyandPasteControl`: appends a duplicate of `CurrentObject` to the page.
    virtual void copyandPasteControl() {}
    // `FormMain.EditObject`(index, x, y, shift): the object's dialog; a result other than 0
    // stops the press's search for further objects.
    virtual int editObject(int /*index*/, int /*x*/, int /*y*/, int /*shift*/) { return 0; }
};

}  // namespace player
