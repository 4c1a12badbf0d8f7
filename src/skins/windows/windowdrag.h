#pragma once
#include <QPoint>
#include <optional>

namespace skins {

// Dragging a window that has no title bar: the press point inside the window is kept, and
// while the drag lasts the window's top-left follows the pointer less that point. A press
// in the leftmost pixel column (x 0) does not drag, as the skinned windows always had it.
class WindowDrag {
public:
    void begin(QPoint pressInWindow) { start_ = pressInWindow; }
    void end() { start_ = QPoint(); }
    bool isDragging() const { return start_.x() >= 1; }
    QPoint grabOffset() const { return start_; }
    // The window's new top-left for the pointer's screen position; none while not dragging.
    std::optional<QPoint> windowPosition(QPoint pointerOnScreen) const {
        if (!isDragging())
            return std::nullopt;
        return pointerOnScreen - start_;
    }

private:
    QPoint start_;
};

}  // namespace skins
