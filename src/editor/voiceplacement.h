#pragma once
#include <QPoint>
#include <QSize>
#include <functional>

namespace editor {

// The placement of an object chosen by voice command: from the middle of the page surface
// (`scale`, its size in pixels), the nearest free row above, else below, the middle; then on
// that row the nearest free column to the left, else to the right. `onObject` tells whether a
// point lies on an object (as checkPointInObjects tells it). The search always moves at least
// one pixel: on an empty page the point is one up and one left of the middle.
QPoint freePointForVoicePlacement(QSize scale, const std::function<bool(int x, int y)>& onObject);

}  // namespace editor
