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
    bool toolActive = false;       // `ToolActive`: a creation tool is armed
    int activeToolType = 0;        // `ActiveToolType`: the type code it creates
    int activeToolAssociate = -1;  // `ActiveToolAssociate`: a new Sound HL's Associate
    int lastToolButton = 0;        // `LastToolButton`: the tool bar button clicked last
};

struct PointerState {
    bool resizing = false;               // `Resizing`: a grip of the current object is dragged
    bool sizingNewObject = false;        // `SizingNewObject`: a new object's corner follows the pointer
    bool drawingLine = false;            // `DrawingLine`: a new line's end follows the pointer
    bool panningPage = false;            // `PanningPage`
    int newObjectIndex = -1;             // `NewObjectIndex`: the object just created; -1 after a release
    int resizeDirection = NothingUnder;  // `ResizeDirection`
    bool designCtrlHeld = false;         // `DesignCtrlHeld`: Ctrl alone during one move in design mode
};

struct EditorState {
    ToolState tool;
    PointerState pointer;
};

}  // namespace editor
