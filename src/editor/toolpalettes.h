#pragma once
#include <QString>
#include <optional>

#include "editor/editorstate.h"

namespace core {
class MessageBoxes;
}
namespace contracts {
struct PageEditorHost;
}

namespace editor {

// A creation tool: the type it creates and, for a Sound HL, the Associate it gets.
struct ToolArm {
    int type = 0;
    int associate = -1;
    bool operator==(const ToolArm&) const = default;
};

// The tool bar's tools 0 to 6 (Text, Memo, Check Mark, Shape as "Marker", Box as
// "Rectangle", Line, Record); none for 7 ("Default") and any other index.
std::optional<ToolArm> toolBarTool(int index);
// The authoring panel's tools by index ("Sound" 0 ... "Shape" 21); none for an
// index outside the panel's table.
std::optional<ToolArm> panelTool(int index);

// The question a design-mode tool asks on a page marked read-only.
QString readonlyQuestion();

// The two palettes of the page window: the tool bar's tools and the authoring panel's tool
// buttons.
class ToolPalettes {
public:
    ToolPalettes(EditorState& state, core::MessageBoxes& messages);

    // The page window the palettes work in; nullptr when it goes.
    void attach(const contracts::PageEditorHost* host) { host_ = host; }

    void buttonToolsClick(int index);
    void cmdObjectClick(int index);

private:
    // The read-only question in design mode: true when the page is marked read-only (asked).
    bool askedAboutReadonly();

    EditorState& state_;
    core::MessageBoxes& messages_;
    const contracts::PageEditorHost* host_ = nullptr;
};

}  // namespace editor
