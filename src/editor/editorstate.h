#pragma once

// The page editor's state in the page window: the armed tool and the pointer's drag. The press
// state that the object clicks share (current object, object taken, press point) stays in the
// page window's PressState.
namespace editor {

// `ResizeDirection`: what the pointer rests on, as the hover scan found it.
enum ResizeDirection : int {
    NothingUnder = 0,
    LineEnd = 2,
    OnObject = 5,
    BottomEdge = 7,
    BottomRightCorner = 8,
    RightEdge = 9,
    LeftEdge = 10,
    TopEdge = 11,
    OnLink = 99,
};

struct ToolState {
    bool toolActive = false;       // a creation tool is armed
    int activeToolType = 0;        // the type code it creates
    int activeToolAssociate = -1;  // a new Sound HL's Associate
    int lastToolButton = 0;        // the tool bar button clicked last
};

struct PointerState {
    bool resizing = false;               // a grip of the current object is dragged
    bool sizingNewObject = false;        // a new object's corner follows the pointer
    bool drawingLine = false;            // a new line's end follows the pointer
    bool panningPage = false;            // the page follows the pointer (the pan)
    int newObjectIndex = -1;             // the object just created; -1 after a release
    int resizeDirection = NothingUnder;  // what the pointer rests on
    bool designCtrlHeld = false;         // Ctrl alone during one move in design mode
};

struct EditorState {
    ToolState tool;
    PointerState pointer;
};

}  // namespace editor
