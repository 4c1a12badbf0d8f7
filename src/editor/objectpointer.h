#pragma once
#include <QString>
#include <functional>

#include "core/messages/messageboxes.h"
#include "editor/editorstate.h"

namespace contracts {
struct PageEditorHost;
struct PagePointerModes;
}  // namespace contracts

namespace editor {

class ObjectCreator;

// What the editor's pointer steps call beyond the page window.
struct PointerHooks {
    // The last object duplicated at a point (a design-mode Ctrl+Shift press on free page area
    // stacks a check-box group in a column, Ctrl+Alt lays it in a row).
    std::function<void(int x, int y, bool inColumn)> duplicateAtPoint;
    // The properties editor's boxes refreshed after a release on a select area in design mode.
    std::function<void(int areaIndex)> refreshProperties;
    // The numbered interface text a course disc can override (core::MessageTexts).
    std::function<QString(int number)> getMessageText;
    // The program's message box.
    std::function<void(const core::MessageFormRequest& request)> showMessage;
};

// The page editor's share of the page surface's pointer: grips, drawing out new objects, moving
// the current object, panning the page, the hover scan that offers grips and pointer shapes,
// and the release that ends every drag and saves. Points are pixels of the page surface; each
// step comes in the mode the page window ran in when the gesture came.
class ObjectPointer {
public:
    ObjectPointer(EditorState& state, ObjectCreator& creator, PointerHooks hooks);

    bool pressOnGrip(const contracts::PageEditorHost& host, int x, int y);
    void refuseToolOnObject(const contracts::PageEditorHost& host);
    void pressAfterSearch(const contracts::PageEditorHost& host, const contracts::PagePointerModes& modes,
                          Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y,
                          bool flagMediaPlayer);
    void move(const contracts::PageEditorHost& host, const contracts::PagePointerModes& modes,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void release(const contracts::PageEditorHost& host, const contracts::PagePointerModes& modes);

private:
    void resizeCurrent(const contracts::PageEditorHost& host, bool designMode, ResizeDirection direction,
                       int x, int y);
    void hoverScan(const contracts::PageEditorHost& host, const contracts::PagePointerModes& modes,
                   Qt::KeyboardModifiers modifiers, int x, int y);
    void pan(const contracts::PageEditorHost& host, int x, int y);
    void moveCurrent(const contracts::PageEditorHost& host, bool designMode, Qt::KeyboardModifiers modifiers,
                     int x, int y);

    EditorState& state_;
    ObjectCreator& creator_;
    PointerHooks hooks_;
};

}  // namespace editor
