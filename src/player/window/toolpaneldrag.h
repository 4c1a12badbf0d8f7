#pragma once
#include <QPoint>
#include <optional>

namespace player {

// The authoring panel's drag: the press point on the panel, kept while the button is down; a
// press on the panel's very left edge starts none.
class ToolPanelDrag {
public:
    void press(QPoint point) { dragFrom_ = point; }
    // How far the panel moves for the pointer at `point` of the panel (none: no drag).
    std::optional<QPoint> move(QPoint point) const {
        if (dragFrom_.x() < 1)
            return std::nullopt;
        return point - dragFrom_;
    }
    void release() { dragFrom_ = QPoint(); }

private:
    QPoint dragFrom_;  // `ToolPanelDragX`, `ToolPanelDragY`
};

}  // namespace player
