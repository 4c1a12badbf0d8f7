#pragma once
#include <QObject>
#include <QPoint>
#include <optional>

#include "editor/editorstate.h"

namespace core {
class MessageBoxes;
}
namespace player {
class PageEditorSite;
}

namespace editor {

// A creation tool: the type it creates and, for a Sound HL, the Associate it gets.
struct ToolArm {
    int type = 0;
    int associate = -1;
    bool operator==(const ToolArm&) const = default;
};

// The tool bar tools `ButtonTools` 0 to 6 (Text, Memo, Check Mark, Shape as "Marker", Box as
// "Rectangle", Line, Record); none for 7 ("Default") and any other index.
std::optional<ToolArm> toolBarTool(int index);
// The authoring panel's `CmdObject` tools by index ("Sound" 0 ... "Shape" 21); none for an
// index outside the panel's table.
std::optional<ToolArm> panelTool(int index);

// The question a design-mode tool asks on a page marked read-only.
QString readonlyQuestion();

// The authoring panel's drag: the press point on the panel, kept while the button is down; a
// press on the panel's very left edge starts none.
class ToolPanelDrag {
public:
    void press(QPoint point) { dragFrom_ = point; }
    // How far the panel moves for the pointer at `point` of the panel (none: no drag).
    std::optional<QPoint> move(QPoint point) const;
    void release() { dragFrom_ = QPoint(); }

private:
    QPoint dragFrom_;  // `ToolPanelDragX`, `ToolPanelDragY`
};

// The two palettes of the page window: the tool bar's tools (`FormMain.ButtonTools_Click`) and
// the authoring panel `Picture1` with its `CmdObject` buttons (`FormMain.CmdObject_Click`) and
// its drag.
class ToolPalettes : public QObject {
    Q_OBJECT
public:
    ToolPalettes(EditorState& state, core::MessageBoxes& messages);

    // The page window the palettes work in (its panel's buttons are wired); nullptr when it goes.
    void attach(player::PageEditorSite* site);

    void buttonToolsClick(int index);
    void cmdObjectClick(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The read-only question in design mode: true when the page is marked read-only (asked).
    bool askedAboutReadonly();

    EditorState& state_;
    core::MessageBoxes& messages_;
    player::PageEditorSite* site_ = nullptr;
    ToolPanelDrag panelDrag_;
};

}  // namespace editor
