#pragma once

namespace player {

// What acts on the page's objects under the pointer: hover feedback, object clicks, answers and
// the page editor. Coordinates are pixels of the page (surface + scroll values).
class PageObjectActions {
public:
    virtual ~PageObjectActions() = default;
    virtual void mouseDown(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*modifiers*/, int /*pageX*/,
                           int /*pageY*/) {}
    virtual void mouseMove(Qt::MouseButtons /*buttons*/, Qt::KeyboardModifiers /*modifiers*/, int /*pageX*/,
                           int /*pageY*/) {}
    virtual void mouseUp(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*modifiers*/, int /*pageX*/,
                         int /*pageY*/) {}
    // A double click on the page.
    virtual void dblClick() {}
    // `FormMain.MouseOver`(index, old, modifiers): feedback for the object now under the pointer
    // (-1 none); sets `old` to `index` when it ends normally.
    virtual void mouseOver(int /*index*/, int& /*oldIndex*/, Qt::KeyboardModifiers /*modifiers*/) {}
    // `FormMain.ButtonTools_Click`(index): a tool of the tool bar was clicked.
    virtual void buttonToolsClick(int /*index*/) {}
    // Stores the page's open edit box into its fill-in object, when one is open.
    virtual void storeOpenEditBox() {}
    // `FormMain.CheckTextBoxAnswerCavFile`.
    virtual void checkTextBoxAnswerCavFile() {}
    // A tool is armed: when `FormMain.DisableCorrectanswer` releases the Check Answers button,
    // the page's objects are loaded again and repainted.
    virtual bool toolActive() const { return false; }
    // Unload the message popups `FormShowMsg` and `FormShowMsgText` when they are open.
    virtual void unloadMessagePopups() {}
};

}  // namespace player
